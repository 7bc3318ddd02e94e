#pragma once

#include "ui/panels/data/DropdownPanelData.h"

namespace kestrova {

struct DataTournament;
struct ReceiveDataArena;
struct ReceiveDataGeneralSeason;
struct ReceiveDataWeek;

/// Builds dropdown options in the current language: keyed by id, the highest number first. An id that occurs twice
/// fails.
namespace HeaderViewUtil {

/// With `hasGeneralWeek` the whole season comes first, under the empty id.
DropdownOptions GetWeekOption(std::vector<ReceiveDataWeek> weeks, bool hasGeneralWeek);
DropdownOptions GetSeasonOption(std::vector<ReceiveDataGeneralSeason> seasons);
DropdownOptions GetArenaOption(std::vector<ReceiveDataArena> arenas);
DropdownOptions GetTournamentOption(std::vector<DataTournament> tournaments);

void AddOption(DropdownOptions& options, const QString& key, const QString& label);

} // namespace HeaderViewUtil
} // namespace kestrova
