/*
 * Turns the season's schedule, clubs and deadlines into the week, half-season and match records
 * that clients receive. Callers pass week and club numbers, from which IdOf makes the identifiers;
 * WeekOf goes the other way, from an identifier back to a week number. Nothing is stored or
 * changed here.
 */
#include "devserver/views/SeasonViews.h"

namespace kestrova::devserver {

namespace {

Guid MatchId(const Match& match)
{
    // Week 7 and order 3 give 703, so numbers stay distinct while an order is below 100.
    return IdOf(IdKind::Match, match.week * 100 + match.order);
}

} // namespace

std::optional<int> WeekOf(const Season& season, const std::optional<Guid>& id)
{
    return id ? NumberOf(IdKind::Week, id, 1, Season::WeekCount) : season.CurrentWeek();
}

QString CrestOf(const World& world, int club)
{
    return world.Picture("crests/" + QString::number(club));
}

ReceiveDataWeek WeekRecord(const Season& season, int week, CompetitionType competition)
{
    constexpr int Calculated = 2;
    // Week n runs from deadline n - 1 to deadline n, so neighbouring weeks share a boundary. The
    // integer division groups weeks by WeeksPerArena: weeks 1 to 4 give arena 1, week 5 gives (5 -
    // 1) / 4 + 1 = 2.
    return {.Id = competition == CompetitionType::SuperLeague ? WeekId(week) : IdOf(IdKind::WomenWeek, week),
            .No = week,
            .IsActive = week == season.CurrentWeek() && !season.IsOver(),
            .IsCompleted = season.IsPlayed(week),
            .StartDate = DateTime::FromQDateTime(season.Deadline(week - 1)),
            .EndDate = DateTime::FromQDateTime(season.Deadline(week)),
            .ArenaId = IdOf(IdKind::Arena, (week - 1) / WeeksPerArena + 1),
            .CalculationStatus = season.IsPlayed(week) ? Calculated : 0};
}

ReceiveDataGeneralSeason HalfSeasonRecord(const Season& season, int half)
{
    // Half 1 runs from deadline 0 to deadline HalfSeason, half 2 from there to twice HalfSeason.
    // The halves take numbers 1 and 2, which leaves 0 for the season that both belong to.
    return {.Id = IdOf(IdKind::Season, half),
            .No = half,
            .IsActive = half == HalfOf(season.CurrentWeek()),
            .StartDate = DateTime::FromQDateTime(season.Deadline((half - 1) * HalfSeason)),
            .EndDate = DateTime::FromQDateTime(season.Deadline(half * HalfSeason)),
            .SeasonId = IdOf(IdKind::Season, 0)};
}

MatchData MatchRecord(const Season& season, int club, int week)
{
    // Null when the club rests; the record then sets no match identifier, date or scores.
    const Match* match = season.MatchOf(club, week);
    if (!match) {
        return {.weekId = WeekId(week),
                .homeTeamName = Clubs()[club].name,
                .awayTeamName = "BAY",
                .homeTeamNameAbrv = Clubs()[club].abbreviation,
                .awayTeamNameAbrv = "BAY"};
    }
    return {.id = MatchId(*match),
            .weekId = WeekId(week),
            .homeTeamName = Clubs()[match->home].name,
            .homeTeamScore = std::uint8_t(match->homeGoals),
            .awayTeamName = Clubs()[match->away].name,
            .awayTeamScore = std::uint8_t(match->awayGoals),
            .matchDate = DateTime::FromQDateTime(season.KickOff(*match)),
            .homeTeamNameAbrv = Clubs()[match->home].abbreviation,
            .awayTeamNameAbrv = Clubs()[match->away].abbreviation};
}

ReceiveDataWeeklyFixtures FixtureRecord(const World& world, const Match& match)
{
    // isEnded goes by the week, so the fixtures of one week end together.
    return {.matchId = MatchId(match),
            .homeTeamAbbreviation = Clubs()[match.home].abbreviation,
            .homeTeamScore = std::uint8_t(match.homeGoals),
            .homeTeamOptaId = OptaIdOfClub(match.home),
            .awayTeamAbbreviation = Clubs()[match.away].abbreviation,
            .awayTeamScore = std::uint8_t(match.awayGoals),
            .awayTeamOptaId = OptaIdOfClub(match.away),
            .matchDate = DateTime::FromQDateTime(world.season.KickOff(match)),
            .isEnded = world.season.IsPlayed(match.week),
            .HomeTeamImageUrl = CrestOf(world, match.home),
            .AwayTeamImageUrl = CrestOf(world, match.away)};
}

} // namespace kestrova::devserver
