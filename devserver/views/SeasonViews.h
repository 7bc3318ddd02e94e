#pragma once

#include "devserver/Ids.h"
#include "devserver/World.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova::devserver {

inline constexpr int HalfSeason = Season::WeekCount / 2;
inline constexpr int WeeksPerArena = 4;

inline Guid WeekId(int week)
{
    return IdOf(IdKind::Week, week);
}
inline int HalfOf(int week)
{
    return week > HalfSeason ? 2 : 1;
}
inline int OptaIdOfClub(int club)
{
    return 100 + club;
}

// Nil stands for the current week; an identifier that is no week's gives nothing.
std::optional<int> WeekOf(const Season& season, const std::optional<Guid>& id);

QString CrestOf(const World& world, int club);
ReceiveDataWeek WeekRecord(const Season& season, int week, CompetitionType competition = CompetitionType::SuperLeague);
ReceiveDataGeneralSeason HalfSeasonRecord(const Season& season, int half);
// A club that rests plays "BAY".
MatchData MatchRecord(const Season& season, int club, int week);
ReceiveDataWeeklyFixtures FixtureRecord(const World& world, const Match& match);

} // namespace kestrova::devserver
