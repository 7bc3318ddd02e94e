/*
 * Shows the squad a user had in a past week and opens the details of a tapped card. SetData takes
 * over the values from the history and, through SetSquadIndex, starts GetSquadData. That fetch
 * reads the user id, the squad index and the week of the last tapped row, so all three must be set
 * before it starts. Its answer fills the pitch, the weekly points, the jokers and the switch.
 */
#include "screens/profile/points/PanelUserSelectionWeekSquad.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "game/squad/SquadService.h"
#include "screens/pitch/cards/ViewCoach.h"
#include "screens/pitch/cards/ViewPlayer.h"
#include "screens/profile/points/PanelUserTeamPointDetails.h"
#include "screens/squad/weeks/InnerPanelWeeklyPoint.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void PanelUserSelectionWeekSquad::Registration()
{
    StandalonePanel::Registration();
    formationPanel->SetType(PanelFormation::Viewer);
    switchSquadBtn->Clicked.Subscribe(this, [this] { SetSquadIndex(_squadIndex == 1 ? 0 : 1); });
    // Both events belong to the card classes, not to one pitch, so OnCardSelected has to sort out
    // cards of other pitches.
    ViewPlayer::PlayerSelected.Subscribe(this, &PanelUserSelectionWeekSquad::OnCardSelected);
    ViewCoach::CoachSelected.Subscribe(this, &PanelUserSelectionWeekSquad::OnCardSelected);
    _weeklyPoints = Factory::GetObject<InnerPanelWeeklyPoint>(this);
}

void PanelUserSelectionWeekSquad::SetData(const PanelUserTeamProvider::Data& data)
{
    SetTotalSquadBudget(data.totalSquadBudget);
    _isUserVip = data.isUserVip;
    // Must stay ahead of SetSquadIndex, which starts the fetch that reads it.
    _userId = data.userId;
    SetSquadIndex(data.squadIndex);
    SetTotalPoint(data.totalPoint);
    _selectedWeek = data.selectedWeek;
    // The title contains the week, so it is built again once _selectedWeek is set.
    if (TitleHeaderView* header = TitleHeader())
        header->SetTitle(TitleHeaderData().title);
}

void PanelUserSelectionWeekSquad::SetTotalSquadBudget(int budget)
{
    txtUserSquadBudget->SetText(FormatPrice(budget, true));
}

void PanelUserSelectionWeekSquad::SetTotalPoint(int total)
{
    txtTotalPoint->SetText(QString::number(total));
}

void PanelUserSelectionWeekSquad::SetSquadIndex(int index)
{
    // The pitch is emptied first, so the previous squad does not stand under the new index during
    // the fetch.
    formationPanel->ResetSquad();
    _squadIndex = index;
    GetSquadData();
}

TitleHeaderView::Data PanelUserSelectionWeekSquad::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_CREATE_TEAM_HEADER_DROPDOWN_STAFF") + " " + _selectedWeek +
                     Language::GetValue("TXT_PANEL_INNER_LEAGUE_POINT_DETAIL_START_WEEK_TITLE_TXT")};
}

// The week is that of the history row tapped last. A failed fetch leaves the pitch empty and the switch usable again.
Task<> PanelUserSelectionWeekSquad::GetSquadData()
{
    switchSquadBtn->SetInteractable(false);
    const auto week = ViewUserTeamWeeklyPointDetails::LastSelectedWeek();
    const int index = _squadIndex;
    try {
        const SquadData squad =
            co_await SquadService::Instance()->FetchSquad(index, week ? week->Id : std::nullopt, _userId, false);
        // Drops an answer that was overtaken: if squad 0 was asked for and the index became 1
        // meanwhile, 0 differs from 1 and the later fetch is left to fill the pitch and free the
        // switch.
        if (index != _squadIndex)
            co_return;
        formationPanel->SetCurrentSquadData(squad);
        if (_weeklyPoints)
            _weeklyPoints->SetSquadPlayers(squad.Players);
        jokerController->CheckJokers(squad.WeeklyJokers);
        switchSquadBtn->SetInteractable(true);
        layoutSecondSquad->setVisible(squad.HasWeeklyJoker(JokerRewardTypes::SecondSquad));
        // Set only after a successful fetch, so the switch shows the squad on the pitch, while
        // _squadIndex is the one asked for.
        SetShownIndex(index);
    } catch (const FetchSquadException& error) {
        Log::Warning("The squad of the week could not be fetched: {0}", error.what());
        switchSquadBtn->SetInteractable(true);
    }
}

void PanelUserSelectionWeekSquad::OnCardSelected(SquadMember* card)
{
    if (!card || card->Pitch() != formationPanel)
        return;
    // The detail panel gets its own shared copy of the player, which does not change when the card
    // is reset or filled anew.
    const auto member = std::make_shared<const SquadPlayer>(card->Occupant());
    if (!member->IsEmpty())
        PanelService::OpenPanel(PanelTypes::PlayerDetail, PanelPlayerDetailProvider::Data{member, true, this});
}

} // namespace kestrova
