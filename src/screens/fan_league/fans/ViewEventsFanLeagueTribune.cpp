/*
 * Fan rows that open a fan's team on a tap and share one lock over their buttons. Each row enters
 * itself in a static list on registration and leaves it on destruction, so a static method can
 * reach all of them. A tap locks the listed rows; the answer to a team request frees them
 * together, and a row that is shown frees itself.
 */
#include "screens/fan_league/fans/ViewEventsFanLeagueTribune.h"

#include "foundation/sound/SFXManager.h"
#include "net/ServerManager.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "user/UserManager.h"

namespace kestrova {

void ViewEventsFanLeagueTribune::Registration()
{
    ViewUserRankingDetail::Registration();
    _views.append(this);
    // The answer to any row's request frees all rows again.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserTeamDetails>(this, [] { SetAllInteractable(true); });
}

void ViewEventsFanLeagueTribune::OnShown()
{
    ViewUserRankingDetail::OnShown();
    // Frees a row that a tap locked before, without waiting for an answer.
    userRankingButton->SetInteractable(true);
}

void ViewEventsFanLeagueTribune::OnDestroy()
{
    _views.removeAll(this);
    ViewUserRankingDetail::OnDestroy();
}

void ViewEventsFanLeagueTribune::SetFan(const DataTribuneFan& fan)
{
    _fan = fan;
    SetData({.userId = fan.UserId,
             .userRanking = fan.Ranking,
             .teamName = fan.Username,
             .userPoint = fan.Point,
             .isLegend = fan.isLegend,
             .IsUserDeleted = fan.IsUserDeleted,
             .EmblemInfo = fan.EmblemInfo});
}

void ViewEventsFanLeagueTribune::OnBtnClicked()
{
    SFXManager::ButtonClickSoundAction();
    // For the user's own team no request is sent from here; any other fan's team is asked from the
    // server by his id.
    if (_fan.UserId == UserManager::Instance()->UserId()) {
        PanelTeamDetailsProvider::Open(PanelProfileProvider::OwnTeamDetails());
    } else {
        ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(_fan.UserId);
    }
    SetAllInteractable(false);
}

void ViewEventsFanLeagueTribune::SetAllInteractable(bool interactable)
{
    for (const QPointer<ViewEventsFanLeagueTribune>& row : _views)
        if (row)
            row->userRankingButton->SetInteractable(interactable);
}

} // namespace kestrova
