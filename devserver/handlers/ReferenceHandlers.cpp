/*
 * Answers the client's requests for the lists its screens are built on, from weeks and clubs to
 * arenas and tournaments. Each handler reads the season or fixed rule data, fills a local vector
 * and sends it as one answer, keeping nothing between requests. The current week bounds several of
 * the lists, so they grow as the season moves on. Ids are built by IdOf from a kind and a number,
 * so separate lists agree on them without sharing state. The handlers are registered as public and
 * may run on a connection that has no account.
 */
#include "devserver/Time.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/season/Table.h"
#include "devserver/views/LiveMatchViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/records/TournamentRecords.h"

namespace kestrova::devserver {

namespace {

// Arenas and tournaments both run over the same stretches of weeks.
struct Stretch
{
    std::uint16_t number;
    int firstWeek;
    int lastWeek;
};

// Cuts the season into runs of WeeksPerArena weeks from week 1 and keeps those that have begun by
// the given week. If WeeksPerArena were 4, week 6 would give number 1 for weeks 1 to 4 and number
// 2 for weeks 5 to 8. A week below 1 gives an empty list.
std::vector<Stretch> StretchesUpTo(int week)
{
    std::vector<Stretch> stretches;
    // The size is read before the new stretch is in, so numbers start at 1. The end is capped at
    // Season::WeekCount, which can leave the season's last stretch shorter than the others.
    for (int first = 1; first <= week; first += WeeksPerArena)
        stretches.push_back(
            {std::uint16_t(stretches.size() + 1), first, std::min(first + WeeksPerArena - 1, Season::WeekCount)});
    return stretches;
}

// The client takes the last week of the list for the current one, so later weeks are left out.
void ListWeeks(const Call<Opcodes::GetWeekList>& call)
{
    // The request is a plain value from the client and the cast checks nothing, so IsNamed has to
    // turn away unknown competitions before a record is built for one.
    const auto competition = static_cast<CompetitionType>(call.request);
    if (!IsNamed(competition))
        return call.Refuse(CannotServe);
    std::vector<ReceiveDataWeek> weeks;
    for (int week = 1; week <= call.CurrentWeek(); ++week)
        weeks.push_back(WeekRecord(call.world.season, week, competition));
    call.Answer(ReceiveDataWeekWithType{competition, weeks});
}

void ListFormations(const Call<Opcodes::GetFormationList>& call)
{
    std::vector<ReceiveDataFormation> formations;
    for (int formation = 0; formation < FormationCount; ++formation)
        formations.push_back({formation, FormationName(formation)});
    call.Answer(formations);
}

void ListFixtures(const Call<Opcodes::GetWeeklyFixtures>& call)
{
    // The client sends a week's id, not its number; an id that resolves to no week is refused
    // rather than answered with an empty list.
    const auto week = WeekOf(call.world.season, call.request);
    if (!week)
        return call.Refuse(CannotServe);
    std::vector<ReceiveDataWeeklyFixtures> fixtures;
    // The open week's matches stand as the live tab shows them.
    if (*week == call.world.season.CurrentWeek() && !call.world.season.IsPlayed(*week)) {
        for (const LiveMatch& match : LiveMatches(call.world, Now()))
            fixtures.push_back(match.record);
        return call.Answer(fixtures);
    }
    for (const Match& match : call.world.season.Fixtures(*week))
        fixtures.push_back(FixtureRecord(call.world, match));
    call.Answer(fixtures);
}

// Builds each id from the club's index, just as ListStandings does, so the client can match a club
// to its line in the table.
void ListClubs(const Call<Opcodes::GetTeams>& call)
{
    std::vector<DataTeamOfSuperLeague> clubs;
    for (int club = 0; club < ClubCount; ++club)
        clubs.push_back({IdOf(IdKind::Club, club), OptaIdOfClub(club), Clubs()[club].name, Clubs()[club].abbreviation,
                         CrestOf(call.world, club)});
    call.Answer(clubs);
}

void ListStandings(const Call<Opcodes::GetTeamsLeagueDetails>& call)
{
    std::vector<DataTeamLeagueDetails> standings;
    // No club is read from the line: its position is taken as the club index. TableOf must
    // therefore return lines in club order, not by rank, or points would be shown for the wrong
    // club.
    for (int club = 0; const TableLine& line : TableOf(call.world.season))
        standings.push_back({IdOf(IdKind::Club, club++), line.played, line.points, line.goalsFor, line.goalsAgainst});
    call.Answer(standings);
}

void ListSeasons(const Call<Opcodes::GetSeasonList>& call)
{
    std::vector<ReceiveDataGeneralSeason> halves;
    // Stops at the half that holds the current week, so the second half stays hidden until it
    // begins.
    for (int half = 1; half <= HalfOf(call.CurrentWeek()); ++half)
        halves.push_back(HalfSeasonRecord(call.world.season, half));
    call.Answer(ReceiveDataGeneralSeasonList{halves});
}

// Newest first. The running arena is open to partner card holders, who are in it once their card is linked, and locked
// to the others; of the finished ones, every other was joined, and a finished one shows its ranking to all.
void ListArenas(const Call<Opcodes::GetArena>& call)
{
    // The account is tested first because this handler also runs for connections where nobody is
    // signed in, and they count as having no card.
    const bool holdsCard = call.connection.account && !call.User().fuelCardNumber.isEmpty();
    std::vector<ReceiveDataArena> arenas;
    for (const Stretch& stretch : StretchesUpTo(call.CurrentWeek())) {
        // Earlier stretches all end before the current week, so only the last one can pass this
        // test.
        const bool running = stretch.lastWeek >= call.CurrentWeek();
        ReceiveDataArena arena{.Id = IdOf(IdKind::Arena, stretch.number),
                               .Name = call.Say("%1. Arena", "Arena %1").arg(stretch.number),
                               .No = stretch.number,
                               .StartNumber = stretch.firstWeek,
                               .EndNumber = stretch.lastWeek,
                               .BannerImage = call.world.Picture("cards/trophy-gold"),
                               .PopupImage = call.world.Picture("posters/trophy-gold"),
                               .IsPlayerJoined = running ? holdsCard : stretch.number % 2 == 1};
        if (running && !holdsCard) {
            arena.LockText = call.Say("Bu arena Ortak Kart sahiplerine açık. Kartını bağla, arenaya katıl.",
                                      "This arena is open to Partner Card holders. Link your card to join.");
            arena.LockUrl = call.world.Picture("posters/shield-sky");
        }
        arenas.insert(arenas.begin(), std::move(arena));
    }
    call.Answer(arenas);
}

// Newest first, as the arenas: the tournament screen opens on the first of the list, the running one.
void ListTournaments(const Call<Opcodes::TournamentList>& call)
{
    std::vector<DataTournament> tournaments;
    for (const Stretch& stretch : StretchesUpTo(call.CurrentWeek())) {
        // Unlike an arena, a tournament is shown as joined to whoever asks. The second leaderboard
        // banner goes to odd numbers, so tournaments 1 and 3 have it and 2 does not.
        tournaments.insert(tournaments.begin(), {.Id = IdOf(IdKind::Tournament, stretch.number),
                                                 .Name = call.Say("%1. Turnuva", "Tournament %1").arg(stretch.number),
                                                 .Number = std::uint16_t(stretch.number),
                                                 .StartNumber = stretch.firstWeek,
                                                 .EndNumber = stretch.lastWeek,
                                                 .IsJoined = true,
                                                 .HasBannerOnMatch = true,
                                                 .HasBannerOnLeaderboardFirst = true,
                                                 .HasBannerOnLeaderboardSecond = stretch.number % 2 == 1});
    }
    call.Answer(DataTournamentList{tournaments});
}

} // namespace

void AddReferenceHandlers(Router& router)
{
    router.AddPublic(ListWeeks);
    router.AddPublic(ListFormations);
    router.AddPublic(ListFixtures);
    router.AddPublic(ListClubs);
    router.AddPublic(ListStandings);
    router.AddPublic(ListSeasons);
    router.AddPublic(ListArenas);
    router.AddPublic(ListTournaments);
}

} // namespace kestrova::devserver
