#pragma once

#include "protocol/records/LeagueRecords.h"

// What the league screens open with.
namespace kestrova {

/// Whether a league is an ordinary one or for legends.
enum class LeagueState
{
    Default,
    Legend
};

namespace PanelLeagueDetailProvider {
struct Data
{
    Guid id{};
    std::optional<ReceiveDataLeagueDetail> leagueDetail{};
    LeagueState state{};
    std::optional<MySponsoredLeague> mySponsoredLeague{};
};
} // namespace PanelLeagueDetailProvider

namespace PanelCreateLeagueProvider {
struct Data
{
    std::optional<ReceiveDataCreateLeague> receiveDataCreateLeague{};
    QString currentLeagueName{};
    QString currentLeagueDetail{};
};
} // namespace PanelCreateLeagueProvider

namespace PanelCreateLegendLeagueProvider {
using Data = PanelCreateLeagueProvider::Data;
}

} // namespace kestrova
