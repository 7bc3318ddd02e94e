/*
 * Offers a way on after a squad is saved: OK opens a league or another target, and closing leads
 * to the suggested joker popup instead. Both ways deactivate the dialog, but only OK raises the
 * event that the save is complete. The caller sets leagueInfo apart from SetData, and OnOk reads
 * it when pressed.
 */
#include "screens/popups/partners/DialogSquadSavedRedirection.h"

#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/popups/PopupActions.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

/// The league as it looks to one who would join it last, without a point.
PanelLeagueDetailProvider::Data AsNewcomer(const ReceiveDataJoinLeagueView& league)
{
    // In a league of 12 teams the user is shown as number 12 of 12; fields not set here keep their
    // defaults.
    ReceiveDataLeagueDetail detail;
    detail.leagueName = league.LeagueName;
    detail.leagueDetail = league.LeagueDetail;
    detail.username = UserProfile::Instance()->AccountDetails().Username();
    detail.userRanking = static_cast<int>(league.NumberOfTeamInLeague);
    detail.numberOfTeams = league.NumberOfTeamInLeague;
    detail.isUserInThisLeague = league.IsUserInLeague;
    detail.isUserOwnerOfTheLeague = league.OwnerId == UserIdentity::Instance()->UserId();
    detail.startWeek = league.StartWeek;
    return {league.Id, detail, league.LeagueState ? LeagueState::Legend : LeagueState::Default,
            league.MySponsoredLeague};
}

} // namespace

Task<> DialogSquadSavedRedirection::SetData(DataCustomPopupPartnerShip popup)
{
    // Hidden before the first wait, so that nobody sees the popup with its texts written and its
    // pictures still missing.
    canvasGroup->setOpacity(0);
    co_await Fill(popup);
    Tween::Fade(canvasGroup, 1, 200ms);
}

void DialogSquadSavedRedirection::Registration()
{
    PartnerDialog::Registration();
    btnOk->Clicked.Subscribe(this, &DialogSquadSavedRedirection::OnOk);
    btnClose->Clicked.Subscribe(this, &DialogSquadSavedRedirection::OnClose);
}

void DialogSquadSavedRedirection::OnOk()
{
    // The standings open with the league that the server named; they cannot open without one.
    if ((_direction == PanelTypes::Default || _direction == PanelTypes::LeagueDetail) && leagueInfo)
        PanelService::OpenPanel(PanelTypes::LeagueDetail, AsNewcomer(*leagueInfo));
    else
        OpenButtonTarget(_direction);
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Raise();
    DeActivate();
}

void DialogSquadSavedRedirection::OnClose()
{
    // The completion event is not raised on this path; the joker popup takes over from here.
    PopupAfterSaveSquad::Instance()->OpenSuggestedJokerPopup();
    DeActivate();
}

} // namespace kestrova
