/*
 * Builds the fan lists and the ranking of the clubs' tribunes from an invented crowd and the
 * accounts that joined. The crowd is not stored: each name, look and score is drawn again from
 * seeds made of club and index, so separate calls agree. FansOf is the centre; RankTribunes
 * averages its rows and SelfOf picks the player's own row from them. CrowdFanOf goes the other
 * way, from a user id back to the fan.
 */
#include "devserver/rules/Tribunes.h"

#include "devserver/rules/Scoring.h"
#include "devserver/season/Club.h"
#include "devserver/season/Random.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/CustomisationViews.h"
#include "devserver/views/SeasonViews.h"

#include <algorithm>

namespace kestrova::devserver {

namespace {

constexpr int FansPerClubNumber = 1000;
constexpr std::array FanNames{"Kartal", "Aslan", "Martı", "Yıldız", "Deniz", "Poyraz", "Ege",   "Toprak",
                              "Kuzey",  "Ada",   "Umut",  "Bora",   "Duru",  "Çınar",  "Nehir", "Atlas"};

// Club 3 and index 12 give number 3012, which CrowdFanOf splits again. A crowd must therefore stay
// below 1000, or its numbers would run into the next club's.
Guid FanId(int club, int index)
{
    return IdOf(IdKind::Fan, club * FansPerClubNumber + index);
}

QString FanName(int club, int index)
{
    // The last seed keeps the name's draws apart from those for the looks, which use 5, and the
    // crest, which uses 11.
    Random random{std::uint64_t(club), std::uint64_t(index), 7};
    return QString::fromUtf8(FanNames[std::size_t(random.Below(int(FanNames.size())))]) +
           QString::number(random.Between(10, 99)) + Clubs()[club].abbreviation;
}

int CrowdPoints(const Season& season, int club, int index, int week)
{
    if (week > season.PlayedWeeks())
        return 0;
    // Seeded by the week as well, so a fan's score for a week is the same whenever it is asked
    // for, and the season's total is the sum of such scores.
    return Random{std::uint64_t(club), std::uint64_t(index), std::uint64_t(week)}.Between(12, 96);
}

int CrowdPointsIn(const Season& season, int club, int index, TribuneWeek week)
{
    if (week.week)
        return CrowdPoints(season, club, index, *week.week);
    int points = 0;
    for (int played = 1; played <= season.PlayedWeeks(); ++played)
        points += CrowdPoints(season, club, index, played);
    return points;
}

// A single week counts the squad's points alone, while the season goes through PointsBetween,
// which adds badge points. A player's weeks may thus add up to less than his season.
int PlayerPointsIn(const Account& account, const Season& season, TribuneWeek week)
{
    if (week.week)
        return *week.week <= season.PlayedWeeks() ? ScoreWeek(account, season, *week.week).Total() : 0;
    return PointsBetween(account, season, 1, season.PlayedWeeks());
}

DataGetUserEmblem CrowdEmblem(const World& world, int club, int index)
{
    Random random{std::uint64_t(club), std::uint64_t(index), 11};
    // Braced initialisers are evaluated in order, so the icon is drawn first, then the two
    // colours. Reordering the fields would change the crests.
    return {.Background = world.Picture("emblems/shield"),
            .Icon = world.Picture(random.Percent(50) ? "emblems/ball" : "emblems/bolt"),
            .BackgroundColor = QString::number(random.Below(6)),
            .IconColor = QString::number(random.Below(6))};
}

} // namespace

std::optional<DataGetUserEmblem> CrowdFanEmblem(const World& world, const CrowdFan& fan)
{
    // The draws of the fan's looks in the order of his row: the legend's mark, then the crest.
    Random looks{std::uint64_t(fan.club), std::uint64_t(fan.index), 5};
    // The result is dropped on purpose: FansOf spends this first draw of the same seeds on the
    // legend's mark. Without it the crest would hang on the same roll as the mark.
    looks.Percent(15);
    return looks.Percent(80) ? std::optional(CrowdEmblem(world, fan.club, fan.index)) : std::nullopt;
}

Guid TribuneId(int club)
{
    return IdOf(IdKind::Tribune, club);
}

std::optional<int> ClubOfTribune(const std::optional<Guid>& id)
{
    return NumberOf(IdKind::Tribune, id, 0, ClubCount - 1);
}

int CrowdOf(int club)
{
    return club == 0 ? 120 : Random{std::uint64_t(club), 3}.Between(8, 45);
}

// An empty result means that the id names no week; a TribuneWeek without a week means the whole
// season. The empty id must be caught before WeekOf sees it.
std::optional<TribuneWeek> TribuneWeekOf(const Season& season, const std::optional<Guid>& id)
{
    if (id && id->IsEmpty())
        return TribuneWeek{};
    const auto week = WeekOf(season, id);
    if (!week)
        return std::nullopt;
    return TribuneWeek{week};
}

std::vector<DataTribuneFan> FansOf(const World& world, int club, TribuneWeek week, AvailableLanguages language)
{
    const Season& season = world.season;
    std::vector<DataTribuneFan> fans;
    for (int index = 0; index < CrowdOf(club); ++index) {
        Random looks{std::uint64_t(club), std::uint64_t(index), 5};
        fans.push_back({.Id = FanId(club, index),
                        .UserId = FanId(club, index),
                        .TeamId = IdOf(IdKind::Club, club),
                        .TeamOptaId = OptaIdOfClub(club),
                        .Username = FanName(club, index),
                        .Point = CrowdPointsIn(season, club, index, week),
                        .TeamImageUrl = CrestOf(world, club),
                        .isLegend = looks.Percent(15),
                        .IsUserDeleted = index == 6,
                        .EmblemInfo = CrowdFanEmblem(world, {.club = club, .index = index})});
    }
    world.accounts.ForEach([&](const Account& account) {
        if (account.tribune != club)
            return;
        // The legend's mark follows the current week, even when the list is for another week or
        // the season.
        fans.push_back({.Id = account.id,
                        .UserId = account.id,
                        .TeamId = IdOf(IdKind::Club, club),
                        .TeamOptaId = OptaIdOfClub(club),
                        .Username = account.TeamName(language),
                        .Point = PlayerPointsIn(account, season, week),
                        .TeamImageUrl = CrestOf(world, club),
                        .isLegend = account.legendWeeks.contains(season.CurrentWeek()),
                        .IsUserDeleted = account.deleted,
                        .EmblemInfo = EmblemRecord(world, account)});
    });
    // Stable, so on equal points the crowd stays ahead of the accounts, which were added after it.
    std::ranges::stable_sort(fans, std::greater{}, &DataTribuneFan::Point);
    // Ties still get places of their own, and no points means rank 0: points of 40, 40 and 0 rank
    // 1, 2 and 0.
    for (std::size_t place = 0; place < fans.size(); ++place)
        fans[place].Ranking = fans[place].Point > 0 ? int(place) + 1 : 0;
    return fans;
}

// Tribunes are ranked by the average per fan, so a large crowd is no advantage: fans with 30, 60
// and 90 points give 60. An empty tribune gets 0 instead of a division by zero. Unlike fans,
// tribunes without points still get a place.
std::vector<DataTribuneRanking> RankTribunes(const World& world, TribuneWeek week)
{
    std::vector<DataTribuneRanking> tribunes;
    for (int club = 0; club < ClubCount; ++club) {
        const auto fans = FansOf(world, club, week);
        double total = 0;
        for (const DataTribuneFan& fan : fans)
            total += fan.Point;
        tribunes.push_back({.Id = TribuneId(club),
                            .WeekId = week.week ? std::optional(WeekId(*week.week)) : std::nullopt,
                            .TeamOptaId = OptaIdOfClub(club),
                            .Name = QString::fromUtf8(Clubs()[club].name),
                            .Abbreviation = QString::fromUtf8(Clubs()[club].abbreviation),
                            .Point = fans.empty() ? 0.F : float(total / double(fans.size())),
                            .CountOfFans = int(fans.size()),
                            .TeamImageUrl = CrestOf(world, club)});
    }
    std::ranges::stable_sort(tribunes, std::greater{}, &DataTribuneRanking::Point);
    for (std::size_t place = 0; place < tribunes.size(); ++place)
        tribunes[place].Index = int(place) + 1;
    return tribunes;
}

std::optional<DataTribuneSelfData> SelfOf(const World& world, const Account& account, TribuneWeek week,
                                          AvailableLanguages language)
{
    if (account.tribune < 0)
        return std::nullopt;
    // Taking the row from the full list keeps the player's rank and points the same as the list
    // shows.
    for (const DataTribuneFan& fan : FansOf(world, account.tribune, week, language)) {
        if (fan.UserId != account.id)
            continue;
        DataTribuneSelfData self{fan};
        self.MaxChangeCountAllowed = TribuneChangesAllowed;
        self.CurrentChangeCount = account.tribuneChanges;
        return self;
    }
    return std::nullopt;
}

std::optional<CrowdFan> CrowdFanOf(const World& world, const std::optional<Guid>& userId)
{
    const auto number = NumberOf(IdKind::Fan, userId, 0, ClubCount * FansPerClubNumber - 1);
    if (!number)
        return std::nullopt;
    const int club = *number / FansPerClubNumber;
    const int index = *number % FansPerClubNumber;
    // Not every number below 1000 is a fan: the first club's crowd of 120 ends at index 119, so
    // number 120 finds nobody.
    if (index >= CrowdOf(club))
        return std::nullopt;
    return CrowdFan{club, index, FanName(club, index), CrowdPointsIn(world.season, club, index, {})};
}

int CrowdFanWeekPoints(const World& world, const CrowdFan& fan, int week)
{
    return CrowdPoints(world.season, fan.club, fan.index, week);
}

} // namespace kestrova::devserver
