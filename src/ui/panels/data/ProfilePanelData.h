#pragma once

#include "protocol/records/PointRecords.h"

// What the profile, badge, points and fixture screens open with.
namespace kestrova {

enum class ProfileState
{
    TeamDetail,
    Profile
};

namespace PanelProfileProvider {
struct Data
{
    DataUserTeamDetails dataUserTeamDetails{};
    ProfileState state{};
};

/// The signed-in user's own team, as the profile opens with it.
DataUserTeamDetails OwnTeamDetails();
} // namespace PanelProfileProvider

namespace PanelTeamDetailsProvider {
using Data = PanelProfileProvider::Data;
}

namespace PanelBadgesProvider {
struct Data
{
    Guid userID{};
};
} // namespace PanelBadgesProvider

namespace PanelUserTeamPointDetailsProvider {
struct Data
{
    DataUserTeamSummaryWeeklyPointDetails dataPointDetail{};
};
} // namespace PanelUserTeamPointDetailsProvider

namespace PanelUserTeamProvider {
struct Data
{
    Guid userId{};
    bool isUserVip{};
    int totalSquadBudget{};
    std::uint8_t squadIndex{};
    int totalPoint{};
    QString selectedWeek{};
};
} // namespace PanelUserTeamProvider

namespace PanelFixturesProvider {
struct Data
{
    QString selectedWeek{};
};
} // namespace PanelFixturesProvider

} // namespace kestrova
