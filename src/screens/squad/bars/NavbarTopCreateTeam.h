#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class PanelCreateTeam;

/// The squad screen's budget, the ways to raise it, the suggestions, and the switch between the two squads.
class NavbarTopCreateTeam : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBudgetDetail)
    FIELD(Button, btnJokerAdd)
    FIELD(Button, btnIncreaseBudget)
    FIELD(Button, btnWatchWin)
    FIELD(Button, switchSquadBtn)
    /// Sells the second squad.
    FIELD(Button, secondSquadBtn)
    FIELD(Label, txtTotalBudget)
    FIELD(Label, txtRemainderBudget)
    FIELD(Label, txtWatchWinTitle)
    /// From 0 to 1, and beyond for a squad that costs too much.
    STATE(double, spentShare, SpentShare, 0)
    /// Whether the switch is shown rather than the selling button.
    STATE(bool, hasSecondSquad, SecondSquad, false)
    STATE(int, squadIndex, SquadIndex, 0)

public:
    static constexpr Seconds MaxInteractableDuration = 3s;

    /// Puts the bar to work for the screen that holds it.
    void Attach(PanelCreateTeam& screen);

    /// Shows both figures for the squad on the pitch. `weeklyTotalBudget` counts for a past week only.
    void ShowBudget(qint64 weeklyTotalBudget);
    /// Types both figures anew, as the maximum budget and `budget` more.
    void AddBudgetText(qint64 budget);
    /// On the current week, follows the jokers held.
    void CheckSecondSquadState();
    void ChangeSquadSelectionIndicatorsState(int index) { SetSquadIndex(index); }
    void ButtonSecondSquadClicked();

    Label* TxtTotalBudget() const { return txtTotalBudget; }
    Button* BtnBudgetDetail() const { return btnBudgetDetail; }
    Button* GetObjectSecondSquad() const { return switchSquadBtn; }

private:
    void SetUpButtons();
    void FollowEditedBudget();
    void ShowFigures(qint64 total, qint64 remaining);
    Task<> OnBtnBudgetDetailClicked();
    void OnBtnJokerAddClicked();
    Task<> OnBtnWatchWin();
    Task<> HoldSwitch();
    void ReleaseSwitch();
    void OpenOtherSquad();
    Task<> ChangeSquadOperation();

    PanelCreateTeam* _screen = nullptr;
    CancellationSource _switchHold;
    Tween _typing;
};

} // namespace kestrova
