#pragma once

#include "devserver/World.h"
#include "protocol/records/TribuneRecords.h"

namespace kestrova::devserver {

// Every club has a tribune. Beside the players who join it, each tribune has a crowd of invented fans, so that its
// rankings and pages are worth reading: the first club's crowd is 120 strong, which fills two pages of 50 and a third
// of 20.
inline constexpr int PageOfFans = 50;
inline constexpr int TribuneChangesAllowed = 2;

Guid TribuneId(int club);
std::optional<int> ClubOfTribune(const std::optional<Guid>& id);
int CrowdOf(int club);

// The week of a fan-league request: nothing for the whole season (the empty id); the current week for none.
struct TribuneWeek
{
    std::optional<int> week;
};
std::optional<TribuneWeek> TribuneWeekOf(const Season& season, const std::optional<Guid>& id);

// The fans of one tribune for a week or the season, ranked, best first. Players who have not named their team yet are
// named in the language of the one who asks.
std::vector<DataTribuneFan> FansOf(const World& world, int club, TribuneWeek week,
                                   AvailableLanguages language = AvailableLanguages::Turkish);
std::vector<DataTribuneRanking> RankTribunes(const World& world, TribuneWeek week);
// The player as a fan of the tribune, nothing without one.
std::optional<DataTribuneSelfData> SelfOf(const World& world, const Account& account, TribuneWeek week,
                                          AvailableLanguages language);

// An invented fan, by his user id: his name and his points so far.
struct CrowdFan
{
    int club = 0;
    int index = 0;
    QString name;
    int seasonPoints = 0;
};
std::optional<CrowdFan> CrowdFanOf(const World& world, const std::optional<Guid>& userId);
// The crest that the fan wears in the tribune's list; most have one.
std::optional<DataGetUserEmblem> CrowdFanEmblem(const World& world, const CrowdFan& fan);
// The fan's points of one week: none before it is played.
int CrowdFanWeekPoints(const World& world, const CrowdFan& fan, int week);

} // namespace kestrova::devserver
