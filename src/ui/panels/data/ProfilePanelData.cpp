#include "ui/panels/data/ProfilePanelData.h"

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

} // namespace kestrova
