#pragma once

#include "game/sequences/Sequence.h"
#include "protocol/records/CustomisationRecords.h"

#include <QPointer>

// The main tutorial after the first save: the reward for it, the team's name, the crest, the stadium and the way back
// to Home. A user who comes back half-way is taken up where the saved squad and the flags say.
namespace kestrova {

class DialogSetArma;

class MainTutorial10_Save : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial11_SetUsername : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial12_SetArma : public SequenceItem
{
public:
    /// What the crest report carries, in this order.
    struct BadgeSelectionContent
    {
        QString backgroundId;
        QString backgroundColor;
        QString iconColor;
        QString iconId;
    };
    static QString ToJson(const DataSetUserEmblem& crest);

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial13_SetStadium : public SequenceItem
{
public:
    /// What the stadium report carries, in this order.
    struct StadiumSelectionContent
    {
        QString StadiumLogoId;
        QString ColorOne;
        QString ColorTwo;
    };
    static QString ToJson(const DataSetUserStadium& stadium);

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial14_GreatRewardsDialog : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

} // namespace kestrova
