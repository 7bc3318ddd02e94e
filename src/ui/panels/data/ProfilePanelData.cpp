/*
 * Gathers the signed-in user's team details from the user state, and opens the team screen either
 * from details at hand or from an answer that may have failed.
 */
#include "ui/panels/data/ProfilePanelData.h"

#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

DataUserTeamDetails PanelProfileProvider::OwnTeamDetails()
{
    // Members not named here keep their defaults.
    return {.userId = UserIdentity::Instance()->UserId(),
            .teamName = UserProfile::Instance()->AccountDetails().Username(),
            .registrationDate = UserProfile::Instance()->AccountDetails().RegistrationDate(),
            .totalPoint = UserProfile::Instance()->RankingDetails().TotalPoint()};
}

void PanelTeamDetailsProvider::Open(DataUserTeamDetails details)
{
    PanelService::OpenPanel(PanelTypes::TeamDetails, Data{std::move(details), ProfileState::TeamDetail});
}

void PanelTeamDetailsProvider::OpenAnswer(const std::optional<DataUserTeamDetails>& details,
                                          std::optional<std::uint8_t> error)
{
    // An answer without an error can still lack details, and then no screen opens either.
    if (!error && details)
        Open(*details);
}

} // namespace kestrova
