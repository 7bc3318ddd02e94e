/*
 * Draws one member's row in a league's standings and handles the taps on it. The row keeps a copy
 * of the member and a guarded pointer to the standings, which own the selection and the tap lock,
 * so a recycled cell carries neither over. Ticks travel to the standings by member id, and binding
 * reads them back from there.
 */
#include "screens/leagues/detail/ViewLeagueDetail.h"

#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerManager.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void ViewLeagueDetail::SetData(const ReceiveDataLeagueDetailView& member, PanelLeagueDetail& standings)
{
    _league = member;
    _standings = &standings;
    ViewUserRankingDetail::SetData({.userId = member.Id,
                                    .userRanking = member.UserRanking,
                                    .teamName = member.Username,
                                    .userPoint = int(member.UserPoint),
                                    .isLegend = member.LeagueState,
                                    .IsUserDeleted = member.IsUserDeleted,
                                    .EmblemInfo = member.EmblemInfo});
    txtUserPoint->SetText(Culture::Number(member.UserPoint));
    // The tick is the member's, not the cell's: a recycled cell shows the one of the member it now draws.
    SetSelecting(standings.IsSelecting());
    // The user's own row gets no toggle, so an owner who is selecting cannot tick himself for
    // removal.
    SetToggleState(standings.IsSelecting() && member.Id != UserIdentity::Instance()->UserId());
    // Set without notifying, because a ValueChanged raised while binding would write back into the
    // selection as if the user had tapped.
    toggleSelect->SetIsOnWithoutNotify(standings.IsSelected(member.Id));
}

void ViewLeagueDetail::Registration()
{
    ViewUserRankingDetail::Registration();
    // Subscribed once per cell; the id is read when the toggle changes, so it is that of the
    // member drawn then.
    toggleSelect->ValueChanged.Subscribe(this, [this](bool on) {
        if (_standings)
            _standings->SetSelected(_league.Id, on);
    });
}

void ViewLeagueDetail::OnBtnClicked()
{
    // From here the tap lock is held, and a second tap is ignored until EndRowTap.
    if (!_standings || !_standings->TryBeginRowTap())
        return;
    SFXManager::ButtonClickSoundAction();
    if (!_standings->IsUserInThisLeague()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_JOIN"));
        _standings->EndRowTap();
        return;
    }
    if (_league.Id == UserIdentity::Instance()->UserId()) {
        // The standings go with this open; the rows are tappable again in the next ones.
        OpenOwnTeamDetails();
        return;
    }
    // The lock is released once the request is sent, without waiting for the team to arrive.
    ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(_league.Id);
    _standings->EndRowTap();
}

} // namespace kestrova
