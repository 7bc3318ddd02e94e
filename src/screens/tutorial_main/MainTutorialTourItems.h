#pragma once

#include "game/sequences/Sequence.h"
#include "ui/panels/base/NavbarElement.h"

// The tour that ends the main tutorial and that Home's guide button replays: three places of Home's header, then four
// buttons of the bottom bar. Each waits for the tap on its overlay.
namespace kestrova {

class MainTutorial16_PanelHomeTimer : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial17_PanelHomeTactics : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

class MainTutorial18_PanelHomeRanking : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;
};

/// Items 19 to 22: one button of the bottom bar each.
class MainTutorialNavbarItem : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

protected:
    struct Button
    {
        NavbarButtonType type;
        const char* stepId;
        const char* stepName;
        /// The first item shows as soon as the bar is there; the others wait for Home.
        bool waitsForBarOnly = false;
    };
    explicit MainTutorialNavbarItem(Button button) : _button(button) {}
    virtual void OnTapped() const;
    /// Once the tap has ended the item's wait.
    virtual void AfterTap() const {}

private:
    Button _button;
};

class MainTutorial19_NavbarStore : public MainTutorialNavbarItem
{
public:
    MainTutorial19_NavbarStore();
};

class MainTutorial20_NavbarMatches : public MainTutorialNavbarItem
{
public:
    MainTutorial20_NavbarMatches();
};

class MainTutorial21_NavbarMissions : public MainTutorialNavbarItem
{
public:
    MainTutorial21_NavbarMissions();
};

/// Ends the main tutorial on the client.
class MainTutorial22_NavbarLeagues : public MainTutorialNavbarItem
{
public:
    MainTutorial22_NavbarLeagues();

protected:
    void OnTapped() const override;
    void AfterTap() const override;
};

} // namespace kestrova
