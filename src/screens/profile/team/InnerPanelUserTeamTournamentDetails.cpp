/*
 * Fills the card from the server's answer: AfterInitialize sends one request with the shown user's
 * id, and the handler set up in Registration hands the answer to SetData. On the own profile the
 * card destroys itself and asks for nothing.
 */
#include "screens/profile/team/InnerPanelUserTeamTournamentDetails.h"

#include "core/Culture.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"

#include <cmath>

namespace kestrova {

void InnerPanelUserTeamTournamentDetails::Registration()
{
    ProfileSection::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetTournamentMatchesDetailsOfUser>(
        this, [this](const std::optional<DataTournamentMatchesDetailsOfUser>& data, ErrorByte error) {
            // An error or an empty answer leaves the labels as they were.
            if (!error && data)
                SetData(*data);
        });
}

void InnerPanelUserTeamTournamentDetails::AfterInitialize()
{
    ProfileSection::AfterInitialize();
    if (Profile().IsMine())
        return Destroy();
    ServerManager::Instance()->Send<Opcodes::GetTournamentMatchesDetailsOfUser>(Profile().Data().userId);
}

void InnerPanelUserTeamTournamentDetails::SetData(const DataTournamentMatchesDetailsOfUser& data)
{
    txtTotalPoint->SetText(QString::number(data.TotalMatches));
    txtTotalBadgePoint->SetText(QString::number(data.TotalBadgesPoints));
    txtWinRate->SetText(WinRate(data));
}

QString InnerPanelUserTeamTournamentDetails::WinRate(const DataTournamentMatchesDetailsOfUser& data)
{
    float rate = 0;
    // Without matches the division is skipped and the rate stays 0. With 1 win in 3 matches,
    // 3333.33 is rounded to 3333 and scaled back to 33.33.
    if (data.TotalMatches != 0)
        rate = std::nearbyint(float(data.TotalWinMatches) / float(data.TotalMatches) * 100.0f * 100.0f) * 0.01f;
    return Culture::Percent(Culture::Number(double(rate), 2));
}

} // namespace kestrova
