#pragma once

#include "game/sequences/Sequence.h"

// The main tutorial's first squad: the welcome, the create-team button, the budget gift, the first forward, the
// footballer list, auto-complete, the captain and the save button. Each item past the first two points at what a
// screen's event carries, so it subscribes and lets the sequence run on.
namespace kestrova {

class MainTutorial0_Welcome : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial1_TriggerCreateTeamButtonSequenceItem : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial2_TriggerTutorialBudget : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    static Task<> GiveBudget(CancellationToken cancellationToken);
};

class MainTutorial3_TriggerChoiceFirstPlayer : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial4_SelectFirstPlayer : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial5_AddPlayerToSuad : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial6_AutoFill : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial7_SetCaptain : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial8_ChooseCaptain : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial9_SaveSuqad : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

} // namespace kestrova
