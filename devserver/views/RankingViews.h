#pragma once

#include "devserver/World.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/RankingRecords.h"

namespace kestrova::devserver {

// Which ranking a list is of: the weeks that it counts.
struct RankingSpan
{
    int firstWeek = 1;
    int lastWeek = 1;
    int Weeks() const { return std::max(1, lastWeek - firstWeek + 1); }
};

// The top of the imagined field for those weeks, in place order. The teams are invented; each has an identifier that
// GetUserTeamDetails knows.
std::vector<ReceiveDataUserRankingDetails> RankingTop(const World& world, const RankingSpan& span);
// The account's own row over those weeks.
ReceiveDataUserRankingDetails OwnRanking(const World& world, const Account& account, const RankingSpan& span);
// Of an invented team or of an account; none for an identifier that is neither.
std::optional<DataUserTeamDetails> TeamDetails(World& world, const Guid& userId);

} // namespace kestrova::devserver
