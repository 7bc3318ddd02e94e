/*
 * Invents a field of teams around the player and ranks the player among them. Which team holds a
 * place, its points, its crest and its Legend mark follow from arithmetic on the weeks and the
 * team's index, so a weekly list and a team's score for that week agree without being stored.
 * Identifiers carry the index plus one, and code that reads them back must take the one off again.
 * EnsureRankedTeams gives the field real accounts, while the accountless functions serve crowd
 * fans and league rivals.
 */
#include "devserver/views/RankingViews.h"

#include "devserver/leagues/LeagueStore.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/CustomisationViews.h"

namespace kestrova::devserver {

namespace {

constexpr const char* TeamNames[] = {
    "Kuzey Yıldızları", "Boğaziçi Kartalları", "Anadolu Aslanı", "Ege Rüzgarı",   "Karadeniz Fırtınası",
    "İstanbul United",  "Çınar Altı FK",       "Yıldız Tozu",    "Dorukspor",     "Gece Yarısı 11",
    "Ilgaz Kurtları",   "Mavi Şimşek",         "Taş Duvar",      "Son Dakika FK", "Kırmızı Şeytanlar",
    "Deniz Feneri",     "Altın Kramponlar",    "Sarı Kanarya",   "Şahin Pençesi", "Kuyruklu Yıldız",
    "Ovada Koşanlar",   "İkinci Yarı",         "Poyraz Gençlik", "Dağ Keçileri",  "Ofsayt Tuzağı",
};
constexpr int TeamCount = int(std::size(TeamNames));
// The crest of a team of the field, which its profile shows too.
Looks InventedLooks(int team)
{
    // The remainders keep each part inside its list and each colour inside the palette of 16. Team
    // 10 wears icon 10, background 4 and colours 14 and 4. The icon is never negative, so the
    // starting look does not replace it.
    return {.icon = team % int(Offer::IconMotifs.size()),
            .background = team % int(Offer::BackgroundShapes.size()),
            .iconColor = QString::number((team * 3) % 16),
            .backgroundColor = QString::number((team * 5 + 2) % 16)};
}

// A team's place in a list of its span turns over from one span to the next, so that the lists differ.
int TeamAt(const RankingSpan& span, int place)
{
    // 7 and the 25 teams share no factor, so no team appears twice in a list; a team count
    // divisible by 7 would break that. In week 3 place 1 goes to team (7 + 9 + 3) % 25 = 19 and
    // place 2 to team 1, while in week 4 place 1 goes to team 23.
    return (place * 7 + span.firstWeek * 3 + span.lastWeek) % TeamCount;
}

// The points that earn a place, as the player's own place counts them.
int PointsAt(const RankingSpan& span, int place)
{
    return FieldPoints(place, span.Weeks());
}

} // namespace

int InventedTeamCount()
{
    return TeamCount;
}

// Numbers past the list wrap around, so 27 names team 2; a negative number is not allowed.
QString InventedTeamName(int team)
{
    return TeamNames[team % TeamCount];
}

DataGetUserEmblem InventedEmblem(const World& world, int team)
{
    return EmblemRecord(world, Account{.looks = InventedLooks(team % TeamCount)});
}

std::vector<ReceiveDataUserRankingDetails> RankingTop(const World& world, const RankingSpan& span,
                                                      const ReceiveDataUserRankingDetails& own)
{
    std::vector<ReceiveDataUserRankingDetails> rows;
    // Fewer places than teams, so that each list leaves a few of them out.
    for (int place = 1; place <= TeamCount - 5; ++place) {
        const int team = TeamAt(span, place);
        const int points = PointsAt(span, place);
        rows.push_back({.userId = IdOf(IdKind::RankedTeam, team + 1),
                        .userRanking = PlaceBeside(points, span.Weeks(), own),
                        .teamName = TeamNames[team],
                        .userPoint = points,
                        .isLegend = team % 4 == 0,
                        .EmblemInfo = EmblemRecord(world, Account{.looks = InventedLooks(team)})});
    }
    // The own row stands first among those of its points, and only where the list reaches its place.
    const auto below = std::ranges::find_if(rows, [&own](const auto& row) { return row.userPoint <= own.userPoint; });
    // A ranking of 0 means unranked and adds no row. When each row has more points than the
    // player, the search reaches the end and the player is left out. The search relies on the rows
    // running from most points to fewest.
    if (own.userRanking > 0 && below != rows.end())
        rows.insert(below, own);
    return rows;
}

// The field's ranking does not count the player, so a team moves down one place when the player
// has more points: sixth becomes seventh. Equal points leave the place alone, so the two share it.
int PlaceBeside(int points, int weeks, const ReceiveDataUserRankingDetails& own)
{
    return RankingFor(points, weeks) + (own.userRanking > 0 && own.userPoint > points ? 1 : 0);
}

ReceiveDataUserRankingDetails OwnRanking(const World& world, const Account& account, const RankingSpan& span)
{
    // Only played weeks count: with 10 weeks played, a span of 1 to 30 is scored and ranked over
    // 10 weeks. A span that starts just after the last played week comes to 0 weeks.
    const int last = std::min(span.lastWeek, world.season.PlayedWeeks());
    const int points = PointsBetween(account, world.season, span.firstWeek, last);
    // Where nothing is played yet nobody is ranked, the player neither.
    return {.userId = account.id,
            .userRanking = RankingFor(points, last - span.firstWeek + 1),
            .teamName = account.teamName,
            .userPoint = points,
            .isLegend = !account.legendTypes.empty(),
            .EmblemInfo = EmblemRecord(world, account)};
}

// Takes the name, crest and Legend mark from OwnRanking but replaces points and place with those
// of ScoreWeek. An unplayed week gets 0 for both, which RankingTop treats as unranked.
ReceiveDataUserRankingDetails OwnWeeklyRanking(const World& world, const Account& account, int week)
{
    ReceiveDataUserRankingDetails row = OwnRanking(world, account, {week, week});
    const bool played = week <= world.season.PlayedWeeks();
    row.userPoint = played ? ScoreWeek(account, world.season, week).Total() : 0;
    row.userRanking = played ? RankingFor(row.userPoint, 1) : 0;
    return row;
}

// Can run again on a world that already has these teams: an account found under a team's
// identifier is kept, and only a missing crest is filled in.
void EnsureRankedTeams(World& world)
{
    for (int team = 0; team < TeamCount; ++team) {
        const Guid id = IdOf(IdKind::RankedTeam, team + 1);
        if (Account* kept = world.accounts.WithId(id)) {
            // Kept from before the teams wore the crests of their rows.
            if (kept->looks.icon < 0)
                kept->looks = InventedLooks(team);
            continue;
        }
        Account& account = world.accounts.Create(RegistrationTypes::Guest);
        // The fixed identifier replaces the one from Create, so that the next run finds this
        // account instead of adding a second one.
        account.id = id;
        account.teamName = TeamNames[team];
        // One day later for each team, by the same sum as InventedTeamDetails, where the number
        // already includes the added one.
        account.registeredAt = 1'700'000'000 + (team + 1) * 86'400;
        account.looks = InventedLooks(team);
    }
}

std::optional<InventedWeek> InventedWeekOf(const std::optional<Guid>& userId, int week)
{
    const auto number = NumberOf(IdKind::RankedTeam, userId, 1, TeamCount);
    if (!number)
        return std::nullopt;
    const RankingSpan span{week, week};
    const int places = TeamCount - 5;
    for (int place = 1; place <= places; ++place) {
        if (TeamAt(span, place) == *number - 1)
            return InventedWeek{PointsAt(span, place)};
    }
    // The teams that the week's list leaves out get the points of places below it: number 5 is
    // scored as place 25.
    return InventedWeek{PointsAt(span, places + *number)};
}

std::optional<DataUserTeamDetails> InventedTeamDetails(const World& world, const std::optional<Guid>& userId)
{
    const auto team = NumberOf(IdKind::RankedTeam, userId, 1, TeamCount);
    if (!team)
        return std::nullopt;
    const RankingSpan season{1, world.season.PlayedWeeks()};
    return DataUserTeamDetails{.userId = userId,
                               .teamName = TeamNames[*team - 1],
                               .registrationDate = DateTime::FromUnixSeconds(1'700'000'000 + *team * 86'400),
                               .totalPoint = PointsAt(season, *team),
                               .isLegend = (*team - 1) % 4 == 0,
                               .Jersey = DataJersey{}};
}

// The outer optional is empty when the identifier belongs to neither a crowd fan nor a rival; the
// inner one describes the emblem of a user who was found.
std::optional<std::optional<DataGetUserEmblem>> AccountlessEmblem(const World& world, const std::optional<Guid>& userId)
{
    if (const auto fan = CrowdFanOf(world, userId))
        return CrowdFanEmblem(world, *fan);
    if (userId && LeagueStore::IsRival(*userId))
        return RivalEmblem(world, *userId);
    return std::nullopt;
}

DataGetUserEmblem RivalEmblem(const World& world, const Guid& rival)
{
    // A rival without a number gets the crest of team 1, and numbers past the field wrap around in
    // InventedEmblem.
    return InventedEmblem(world, LeagueStore::RivalNumber(rival).value_or(1));
}

// The returned function holds world by reference and must not outlive it; the fan or identifier is
// copied in, since the local optional ends with this call.
std::optional<WeeklyPoints> AccountlessWeeks(const World& world, const std::optional<Guid>& userId)
{
    if (const auto fan = CrowdFanOf(world, userId))
        return [&world, fan = *fan](int week) { return CrowdFanWeekPoints(world, fan, week); };
    if (userId && LeagueStore::IsRival(*userId))
        return [&world, id = *userId](int week) { return world.leagues.RivalPoints(id, week, world.season); };
    return std::nullopt;
}

} // namespace kestrova::devserver
