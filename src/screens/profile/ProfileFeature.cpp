#include "screens/profile/PanelProfile.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/profile/account/PanelPermissions.h"
#include "screens/profile/badges/PanelBadge.h"
#include "screens/profile/points/PanelUserSelectionWeekSquad.h"
#include "screens/profile/points/PanelUserTeamPointDetails.h"
#include "ui/panels/navigation/Providers.h"
#include "user/AccountInfoService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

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
    return {.dataUserTeamDetails = {.userId = UserIdentity::Instance()->UserId(),
                                    .teamName = UserProfile::Instance()->AccountDetails().Username(),
                                    .registrationDate = UserProfile::Instance()->AccountDetails().RegistrationDate(),
                                    .totalPoint = UserProfile::Instance()->RankingDetails().TotalPoint()},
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

/// Asks for the user's badges of the current general season, and shows them once they are there. An answer without
/// them opens the screen on its empty look, still for the user asked for.
PanelTask OpenBadges(std::shared_ptr<PanelBadgesProvider::Data> data)
{
    const auto& season = SessionWeek::Instance()->GeneralSeason();
    const ReceiveDataBadge badges = co_await Providers::FetchOrEmpty<Opcodes::GetBadgesOfUser>(
        std::tuple(data->userID, season ? season->Id : std::nullopt, true));
    PanelBadge& panel = Providers::Create<PanelBadge>();
    panel.SetUserId(badges.UserId.IsEmpty() ? data->userID : badges.UserId);
    panel.SetData(badges);
    co_return &panel;
}

/// The own history, asked for on the way; without one the screen shows its empty look.
PanelTask OpenMyPoints()
{
    const auto weeks = co_await Providers::FetchOrEmpty<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(
        std::optional(UserIdentity::Instance()->UserId()));
    PanelUserTeamPointDetails& panel = Providers::Create<PanelUserTeamPointDetails>();
    panel.SetDatas(weeks);
    co_return &panel;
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
    Providers::CustomWithData<PanelBadgesProvider::Data>(PanelTypes::Badges, OpenBadges);
    using PointsData = PanelUserTeamPointDetailsProvider::Data;
    const auto showPoints = [](PanelUserTeamPointDetails& panel, const PointsData& data) {
        panel.SetDatas(data.dataPointDetail);
    };
    Providers::WithData<PanelUserTeamPointDetails, PointsData>(PanelTypes::UserTeamPointDetails, showPoints);
    Providers::Custom(PanelTypes::MyPoints, OpenMyPoints);
    Providers::WithData<PanelUserSelectionWeekSquad, PanelUserTeamProvider::Data>(
        PanelTypes::UserTeam, &PanelUserSelectionWeekSquad::SetData);
    Providers::DefaultData(PanelTypes::Badges,
                           [] { return PanelBadgesProvider::Data{UserIdentity::Instance()->UserId()}; });
}

} // namespace kestrova
