#include "screens/leagues/detail/ViewLeagueDetail.h"

#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerManager.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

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
    SetToggleState(standings.IsSelecting() && member.Id != UserManager::Instance()->UserId());
    toggleSelect->SetIsOnWithoutNotify(standings.IsSelected(member.Id));
}

void ViewLeagueDetail::Registration()
{
    ViewUserRankingDetail::Registration();
    toggleSelect->ValueChanged.Subscribe(this, [this](bool on) {
        if (_standings)
            _standings->SetSelected(_league.Id, on);
    });
}

void ViewLeagueDetail::OnBtnClicked()
{
    if (!_standings || !_standings->TryBeginRowTap())
        return;
    SFXManager::ButtonClickSoundAction();
    if (!_standings->IsUserInThisLeague()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_JOIN"));
        _standings->EndRowTap();
        return;
    }
    UserManager& user = *UserManager::Instance();
    if (_league.Id == user.UserId()) {
        DataUserTeamDetails own{.userId = user.UserId(),
                                .teamName = user.AccountDetails().Username(),
                                .registrationDate = user.AccountDetails().RegistrationDate(),
                                .totalPoint = user.RankingDetails().TotalPoint()};
        // The standings go with this open; the rows are tappable again in the next ones.
        PanelService::OpenPanel(PanelTypes::TeamDetails,
                                PanelTeamDetailsProvider::Data{std::move(own), ProfileState::TeamDetail});
        return;
    }
    ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(_league.Id);
    _standings->EndRowTap();
}

} // namespace kestrova
