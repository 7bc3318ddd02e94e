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

/// Opens the team screen of `details`, as a row, a card or a fan of any team does.
void Open(DataUserTeamDetails details);
/// The answer to a team's details, which the screens that asked for it share: opens the team, or nothing on an error.
void OpenAnswer(const std::optional<DataUserTeamDetails>& details, std::optional<std::uint8_t> error);
} // namespace PanelTeamDetailsProvider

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
