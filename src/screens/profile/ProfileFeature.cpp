#include "screens/profile/PanelProfile.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/profile/account/PanelPermissions.h"
#include "ui/panels/navigation/Providers.h"
#include "user/AccountInfoService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

/// Both profile numbers open the same screen. The record that the back stack holds follows the chosen tab, so that
/// going back shows the tab that was left.
MyUI* OpenProfile(const std::shared_ptr<PanelProfileProvider::Data>& data)
{
    PanelProfile& panel = Providers::Create<PanelProfile>();
    panel.SetData(data->dataUserTeamDetails);
    panel.SetState(data->state);
    panel.StateChanged.Subscribe(&panel, [data](ProfileState state) { data->state = state; });
    return &panel;
}

void RefillProfile(PanelProfile& panel, const PanelProfileProvider::Data& data)
{
    panel.SetData(data.dataUserTeamDetails);
    panel.SetState(data.state);
}

PanelProfileProvider::Data OwnProfile()
{
    UserManager& user = *UserManager::Instance();
    return {.dataUserTeamDetails = {.userId = user.UserId(),
                                    .teamName = user.AccountDetails().Username(),
                                    .registrationDate = user.AccountDetails().RegistrationDate(),
                                    .totalPoint = user.RankingDetails().TotalPoint()},
            .state = ProfileState::Profile};
}

/// The account form lies inside the own profile, which opens first if need be, and waits for the cached account.
PanelTask OpenAccountInfo()
{
    if (!PanelProfile::Instance())
        co_await PanelService::OpenPanel(PanelTypes::Profile);
    co_await AccountInfoService::Instance()->Init();
    PanelProfile& profile = Require(PanelProfile::Instance(), "The profile screen");
    co_return PanelService::CreatePanel<PanelAccountInfo>(&profile);
}

} // namespace

void RegisterProfileFeature(ServiceStack&)
{
    using ProfileData = PanelProfileProvider::Data;
    for (const PanelTypes type : {PanelTypes::Profile, PanelTypes::TeamDetails}) {
        Providers::CustomWithData<ProfileData>(type, OpenProfile);
        Providers::Refill<PanelProfile, ProfileData>(type, RefillProfile);
    }
    Providers::DefaultData(PanelTypes::Profile, OwnProfile);
    Providers::Plain<PanelPermissions>(PanelTypes::Permission);
    Providers::Custom(PanelTypes::AccountInfo, OpenAccountInfo);
}

} // namespace kestrova
