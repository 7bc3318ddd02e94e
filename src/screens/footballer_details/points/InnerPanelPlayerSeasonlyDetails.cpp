/*
 * Requests the season's points for the shown member and draws the answer. Players and coaches have
 * separate requests, but one generic handler serves both answers, and the type of the record
 * selects the Draw overload.
 */
#include "screens/footballer_details/points/InnerPanelPlayerSeasonlyDetails.h"

#include "net/ServerManager.h"
#include "screens/footballer_details/PanelPlayerDetails.h"

namespace kestrova {

void InnerPanelPlayerSeasonlyDetails::Registration()
{
    InnerPanel::Registration();
    PanelPlayerDetails::Around(this).PlayerDataChanged.Subscribe(this,
                                                                 &InnerPanelPlayerSeasonlyDetails::OnPlayerDataChanged);
    const auto draw = [this](const auto& data, std::optional<std::uint8_t> error) {
        if (data && !error)
            breakdown->Draw(*data);
    };
    // Asked again for each footballer shown, maybe before the last answer: the answer drawn last wins.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetPlayerSeasonlyPointDetails>(this, draw);
    ServerManager::Instance()->RegisterHandler<Opcodes::GetCoachSeasonlyPointDetails>(this, draw);
}

void InnerPanelPlayerSeasonlyDetails::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    // The member may have been announced before this part subscribed, so he is fetched here once.
    // If there is none yet, the event brings him later.
    if (const SquadPlayer* member = PanelPlayerDetails::Around(this).SquadMemberData())
        OnPlayerDataChanged(*member);
}

void InnerPanelPlayerSeasonlyDetails::OnPlayerDataChanged(const SquadPlayer& member)
{
    if (member.IsPlayer())
        ServerManager::Instance()->Send<Opcodes::GetPlayerSeasonlyPointDetails>(member.Id);
    else
        ServerManager::Instance()->Send<Opcodes::GetCoachSeasonlyPointDetails>(member.Id);
}

} // namespace kestrova
