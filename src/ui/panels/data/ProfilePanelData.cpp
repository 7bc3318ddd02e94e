#include "ui/panels/data/ProfilePanelData.h"

#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

DataUserTeamDetails PanelProfileProvider::OwnTeamDetails()
{
    UserManager& user = *UserManager::Instance();
    return {.userId = user.UserId(),
            .teamName = user.AccountDetails().Username(),
            .registrationDate = user.AccountDetails().RegistrationDate(),
            .totalPoint = user.RankingDetails().TotalPoint()};
}

void PanelTeamDetailsProvider::Open(DataUserTeamDetails details)
{
    PanelService::OpenPanel(PanelTypes::TeamDetails, Data{std::move(details), ProfileState::TeamDetail});
}

void PanelTeamDetailsProvider::OpenAnswer(const std::optional<DataUserTeamDetails>& details,
                                          std::optional<std::uint8_t> error)
{
    if (!error && details)
        Open(*details);
}

} // namespace kestrova
