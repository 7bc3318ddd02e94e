/*
 * Shows the player's own standing in the fan league, and steps aside while the team chooser is
 * open. OnStanding takes the server's answer and passes good data on to SetData, which fills the
 * labels.
 */
#include "screens/fan_league/InnerPanelEventsFanLeaguePopUp.h"

#include "analytics/EventPublisher.h"
#include "foundation/pictures/RemotePicture.h"
#include "screens/fan_league/CountUp.h"
#include "screens/fan_league/chooser/InnerPanelFanLeagueSelectedTeam.h"
#include "user/state/UserTribune.h"

namespace kestrova {

void InnerPanelEventsFanLeaguePopUp::Registration()
{
    InnerPanel::Registration();
    BasePanel::PanelInitialized.Subscribe(this, [this](BasePanel* panel) {
        if (qobject_cast<InnerPanelFanLeagueSelectedTeam*>(panel))
            setVisible(false);
    });
    BasePanel::PanelDestoryed.Subscribe(this, [this](BasePanel* panel) {
        // When the chooser closes, the panel comes back only if the player has a tribune by then.
        if (qobject_cast<InnerPanelFanLeagueSelectedTeam*>(panel) && UserTribune::Instance()->TribuneId())
            setVisible(true);
    });
}

void InnerPanelEventsFanLeaguePopUp::OnStanding(const std::optional<DataTribuneSelfData>& data,
                                                std::optional<std::uint8_t> error)
{
    // An error hides the panel, while an answer with neither error nor data shows it with its
    // former contents.
    setVisible(!error);
    if (error || !data)
        return;
    SetData(*data);
    UserTribune::Instance()->SetRemainingTribuneChangeRight(data->RemainingChangeCount());
    if (data->CurrentChangeCount > 0)
        EventPublisher::NotifyObservers("tribun_change");
}

void InnerPanelEventsFanLeaguePopUp::SetData(const DataTribuneSelfData& data)
{
    _data = data;
    ShowRemotePicture(imgTeamLogo, Text(data.TeamImageUrl), Days(90));
    txtUsername->SetText(Text(data.Username));
    // The points group their thousands the same way in every language; the place follows the player's.
    CountUp(txtUserPoint, data.Point, true);
    // A Ranking of 0 is replaced by _currentRankingOfNewUser; a Ranking of 12 counts up to 12.
    CountUp(txtFanLeaguePlacement, data.Ranking == 0 ? _currentRankingOfNewUser : data.Ranking);
}

} // namespace kestrova
