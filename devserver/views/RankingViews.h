#pragma once

#include "devserver/World.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/RankingRecords.h"

#include <functional>

namespace kestrova::devserver {

// Which ranking a list is of: the weeks that it counts.
struct RankingSpan
{
    int firstWeek = 1;
    int lastWeek = 1;
    int Weeks() const { return std::max(1, lastWeek - firstWeek + 1); }
};

// The top of the imagined field for those weeks, in place order, with the account's own row among it where its points
// put it. The teams are invented; each has an identifier that GetUserTeamDetails knows.
std::vector<ReceiveDataUserRankingDetails> RankingTop(const World& world, const RankingSpan& span,
                                                      const ReceiveDataUserRankingDetails& own);
// The place of a team of the field with these points in a list that holds the account's own row too: one place lower
// when the account earned more, the same place on a tie.
int PlaceBeside(int points, int weeks, const ReceiveDataUserRankingDetails& own);
// The account's own row over those weeks.
ReceiveDataUserRankingDetails OwnRanking(const World& world, const Account& account, const RankingSpan& span);
// The account's own row of a weekly ranking, which goes by the squad's points of that week, badges apart, as the
// week's summary and the start of a session place it.
ReceiveDataUserRankingDetails OwnWeeklyRanking(const World& world, const Account& account, int week);
// Gives each team of the invented field an account of its own, so that its profile can be shown like anyone's.
void EnsureRankedTeams(World& world);
// A week of a team of the invented field as that week's list shows it: its points, or, where the list leaves it out,
// a few points less than the last place; its place is that of its points beside the viewer's own row (PlaceBeside).
// None for anyone else.
struct InventedWeek
{
    int points = 0;
};
std::optional<InventedWeek> InventedWeekOf(const std::optional<Guid>& userId, int week);
// The invented field's teams, numbered from 0, as the rankings and the one-on-one tournament show them.
int InventedTeamCount();
QString InventedTeamName(int team);
DataGetUserEmblem InventedEmblem(const World& world, int team);
// The crest that a team without an account wears in its rows and on its profile: a fan of the tribunes may have none.
// None for anyone else.
std::optional<std::optional<DataGetUserEmblem>> AccountlessEmblem(const World& world,
                                                                  const std::optional<Guid>& userId);
// An imagined rival's crest; a rival of none wears the first.
DataGetUserEmblem RivalEmblem(const World& world, const Guid& rival);
// Of a team of the rankings' invented field; none for an identifier of none.
std::optional<DataUserTeamDetails> InventedTeamDetails(const World& world, const std::optional<Guid>& userId);
// The points of each week of a team that has no account (a fan of the tribunes or an imagined rival of the user
// leagues), so that its profile shows what its rows show; none for anyone else.
using WeeklyPoints = std::function<int(int week)>;
std::optional<WeeklyPoints> AccountlessWeeks(const World& world, const std::optional<Guid>& userId);

} // namespace kestrova::devserver
