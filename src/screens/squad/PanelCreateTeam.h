#pragma once

#include "game/squad/ISquadScreen.h"
#include "protocol/PanelTypes.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/squad/PendingLeave.h"
#include "screens/squad/bars/NavbarBottomCreateTeam.h"
#include "screens/squad/bars/NavbarTopCreateTeam.h"
#include "screens/squad/bars/PurchasedJokerController.h"
#include "screens/squad/weeks/PanelCreateTeamDropdown.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

class InnerPanelWeeklyPoint;

/// The squad screen: the current week's squad to edit, or a past week's to look at.
class PanelCreateTeam : public StandalonePanel, public ITitleHeader, public IPitchHost, public ISquadScreen
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PanelFormation, formationPanel)
    FIELD(NavbarTopCreateTeam, navbarTopCreateTeam)
    FIELD(NavbarBottomCreateTeam, navbarBottomCreateTeam)
    FIELD(PurchasedJokerController, jokerController)
    FIELD(PanelCreateTeamDropdown, createTeamDropdown)
    /// The look of a past week: its jokers take the place of the advert and suggestion buttons.
    STATE(bool, viewing, Viewing, false)

public:
    /// The squad screen in front, or null.
    static PanelCreateTeam* Instance() { return _instance; }

    /// Starts on the current week, or on the one before it for a visitor from the home screen's points.
    void SetData(const PanelCreateTeamProvider::Data& data);

    bool NavbarEnabled() const override { return false; }
    TitleHeaderView::Data TitleHeaderData() override;

    PanelFormation& FormationPanel() const { return *formationPanel; }
    NavbarTopCreateTeam& GetNavbarTopCreateTeam() const { return *navbarTopCreateTeam; }
    NavbarBottomCreateTeam& BottomNavBar() const { return *navbarBottomCreateTeam; }

    std::optional<ReceiveDataWeek> SelectedWeek() const override { return _selectedWeek; }
    bool IsOnCurrentWeek() const;
    /// Puts that squad of the selected week on the pitch. Fails with FetchSquadException.
    Task<> ShowSquad(int squadIndex, bool showLoading);

    /// Whether the current week is selected and its squad differs from the saved one.
    bool HasUnsavedEdits() const;
    /// Asks what is to become of the edits, in place of any earlier question whose step still waits for a save.
    Dialog& AskAboutEdits(PendingLeave::Step step);
    /// Runs `action` at once, or after the user has dealt with unsaved edits.
    void OpenPanelCheckSquadDifference(std::function<void()> action) override;
    /// Through that check, drops the edits and opens `panel`.
    void OpenCheckPanel(PanelTypes panel);
    /// Drops the edits and goes back to the first squad.
    void ResetDefaultVirtualSquad() override;

    void ShowBudget(qint64 weeklyTotalBudget) override { navbarTopCreateTeam->ShowBudget(weeklyTotalBudget); }
    QQuickItem* SaveButton() const override { return navbarBottomCreateTeam->BtnSaveFormation(); }
    const SquadData* ShownSquad() const override;
    bool ShowsPastWeek() const override { return createTeamDropdown->IsLastWeek(); }
    QQuickItem* GetBudgetTextTransform() const override { return navbarTopCreateTeam->TxtTotalBudget(); }
    void SetBudgetText(int value) override { navbarTopCreateTeam->AddBudgetText(value); }
    QQuickItem* AutoFillButton() const override { return navbarBottomCreateTeam->BtnAutoFormationComplete(); }

    /// For the tutorial: the player popup has opened, and this is its captain button.
    Event<QList<QQuickItem*>> PlayerSelected;

    // The main tutorial's marks on this screen; only the tutorial raises and sets them.
    /// The budget gift has been taken, with the parts of the first forward's card to point at next.
    Event<QList<QQuickItem*>> DialogBudgetOkButtonClicked;
    /// The reward for the first save has been taken.
    Event<> PointRewardDialogOkButtonClicked;
    /// The tutorial's step on the back button has been tapped.
    bool TutorialBackButtonClicked = false;
    /// The header's back button, for the tutorial to point at.
    QQuickItem* BackButton() const;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void AfterInitialize() override;
    void UnRegistration() override;

private:
    void OnWeekSelected(const ReceiveDataWeek& week);
    void WeekSelect(const ReceiveDataWeek& week);
    void ShowCurrentWeek(const ReceiveDataWeek& week);
    Task<> ShowPastWeek(ReceiveDataWeek week);
    void CreateWeeklyPoints();
    void ShowFetchedSquad(const SquadData& squad);
    void OnVirtualSquadChanged(const SquadData& squad);
    void OnCardSelected(SquadMember* card);

    static inline QPointer<PanelCreateTeam> _instance;
    std::optional<ReceiveDataWeek> _selectedWeek;
    QPointer<InnerPanelWeeklyPoint> _weeklyPoints;
    std::unique_ptr<PendingLeave> _pendingLeave;
    /// Counts the choices of a week or a squad, so that the answer to an earlier one can be dropped.
    int _choice = 0;
};

} // namespace kestrova
