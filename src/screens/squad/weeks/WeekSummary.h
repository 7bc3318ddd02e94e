#pragma once

#include "protocol/records/PointRecords.h"
#include "session/GameManager.h"

namespace kestrova::WeekSummary {

/// The user's summary of that week. One that he did not play has no points and the first squad.
inline ReceiveDataUserTeamSummaryWeeklyPointDetails Of(const std::optional<Guid>& weekId)
{
    using Summary = ReceiveDataUserTeamSummaryWeeklyPointDetails;
    const auto& summaries = GameManager::Instance()->UserTeamSummaryWeeklyPointDetails();
    const auto found = std::ranges::find(summaries, weekId, &Summary::weekId);
    return found == summaries.end() ? Summary() : *found;
}

} // namespace kestrova::WeekSummary
