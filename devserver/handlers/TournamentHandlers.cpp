/*
 * Answers what a client asks about the one-on-one tournament: its configuration, the matches of a
 * week, the leaderboard and one match in detail. Results are worked out on request from the
 * season, the account and the invented field of teams, and the handlers store none of them.
 * MatchRecord and SideOf build the parts of larger answers. A handler that is given a week or an
 * id checks it first and refuses the call with a tournament error code before it builds a record.
 */
#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/views/CustomisationViews.h"
#include "devserver/views/RankingViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

// Also places a player whose tournament has no played week yet: one below the last row, at 21.
constexpr int LeaderboardRows = 20;

void DescribeTournament(const Call<Opcodes::TournamentConfigs>& call)
{
    call.Answer(DataTournamentConfigs{.ComingSoonUrl = call.world.Picture("posters/trophy-gold"),
                                      .State = OneOnOneTournamentStates::Active});
}

// The account is the home side of its own duels, and the rival is the away side.
DataTournamentMatch MatchRecord(const Caller& caller, const Account& account, const Duel& duel)
{
    // Rivals are counted from 0 but their ids from 1, hence the added one. The leaderboard numbers
    // its teams the same way, so a team has one id in both answers.
    DataTournamentMatch match{.Id = DuelId(account, duel.week, duel.slot),
                              .WeekId = WeekId(duel.week),
                              .HomeUserId = account.id,
                              .AwayUserId = IdOf(IdKind::RankedTeam, duel.rival + 1),
                              .HomeUserName = account.TeamName(caller.connection.language),
                              .AwayUserName = InventedTeamName(duel.rival),
                              .isAwayDeleted = duel.rivalDeleted,
                              .HomeUserEmblem = EmblemRecord(caller.world, account),
                              .AwayUserEmblem = InventedEmblem(caller.world, duel.rival)};
    // Points and result are copied only when the duel has them; otherwise the fields keep the
    // record's defaults, which a score of 0 would not tell apart from a real one.
    if (duel.ownPoints)
        match.HomeUserPoint = std::int16_t(*duel.ownPoints);
    if (duel.rivalPoints)
        match.AwayUserPoint = std::int16_t(*duel.rivalPoints);
    if (const auto result = duel.Result())
        match.Result = *result;
    return match;
}

void ListMatches(const Call<Opcodes::TournamentMatches>& call)
{
    const Account& account = call.User();
    const auto week = WeekOf(call.world.season, call.request);
    if (!week)
        return call.Refuse(TournamentErrorCodes::WeekNotExists);
    // Matches starts as an empty list, not as an absent one, because the loop below writes through
    // it. A week without duels is thus answered with an empty list.
    DataTournamentDetails details{.HasJoker = account.Holds(JokerRewardTypes::ExtraTournamentMatch, *week),
                                  .Matches = std::vector<DataTournamentMatch>(),
                                  .HasBannerOnMatch = true};
    for (const Duel& duel : DuelsOf(call.world.season, account, *week))
        details.Matches->push_back(MatchRecord(call, account, duel));
    call.Answer(details);
}

// The player's own row comes unasked after the leaderboard, as its screen expects. The tournament's weeks are those
// of its stretch of the season; the player stands among the invented field by its wins, below the places that won
// more and above those that won fewer, which the rows number with the player among them.
void ListLeaderboard(const Call<Opcodes::GetTournamentLeaderboard>& call)
{
    const auto number = NumberOf(IdKind::Tournament, call.request, 1, Season::WeekCount);
    if (!number)
        return call.Refuse(TournamentErrorCodes::NotExist);
    // The rows open the teams of the field, whose profiles then ask after their accounts.
    EnsureRankedTeams(call.world);
    const Account& account = call.User();
    const int firstWeek = (*number - 1) * WeeksPerArena + 1;
    // Weeks still to be played do not count. For a tournament that has not begun, the last week
    // falls before the first, so the count of weeks is 0 and the loop below does not run.
    const int lastWeek = std::min(firstWeek + WeeksPerArena - 1, call.world.season.PlayedWeeks());
    const int weeks = std::max(0, lastWeek - firstWeek + 1);
    int wins = 0;
    int badges = 0;
    for (int week = firstWeek; week <= lastWeek; ++week) {
        wins += int(std::ranges::count_if(DuelsOf(call.world.season, account, week), &Duel::Won));
        badges += HoldsDareBadge(call.world.season, account, week) ? 1 : 0;
    }
    // Four places of the field share each count of wins, from four a week down.
    const int top = weeks * (DuelSlots - 1);
    const auto winsAt = [top](int place) { return top - (place - 1) / 4; };
    // With a top of 12 and 10 wins, 4 * 2 = 8 places won more, so the player ranks 9th. Places 13
    // and below won fewer and move down by one, to 14 and on. A player who reaches or passes the
    // top has nobody above, and the check keeps the count from going negative.
    const int wonMore = wins >= top ? 0 : 4 * (top - wins);

    std::vector<DataTournamentRankingDetail> rows;
    for (int place = 1; place <= LeaderboardRows && weeks > 0; ++place) {
        // The team depends only on the place and the tournament, so asking again shows the same
        // field. Place 1 of tournament 2 gives 3 + 10 = 13, before the remainder.
        const int team = (place * 3 + *number * 5) % InventedTeamCount();
        // Each fifth place goes without a badge count. The others lose one badge for every six
        // places: after 4 weeks, place 13 has 4 - 2 = 2.
        rows.push_back(
            {.UserId = IdOf(IdKind::RankedTeam, team + 1),
             .Ranking = place + (winsAt(place) < wins ? 1 : 0),
             .UserName = InventedTeamName(team),
             .UserPoint = winsAt(place),
             .IsLegend = team % 4 == 0,
             .EmblemInfo = InventedEmblem(call.world, team),
             .UserBadgeCount = place % 5 == 0 ? std::nullopt : std::optional(std::max(0, weeks - place / 6))});
    }
    call.Answer(rows);

    // This goes out under its own opcode, so a fault or delay set for that opcode affects it apart
    // from the leaderboard.
    call.connection.Send<Opcodes::TournamentUserDetail>(
        DataTournamentRankingDetail{.UserId = account.id,
                                    .Ranking = weeks > 0 ? wonMore + 1 : LeaderboardRows + 1,
                                    .UserName = account.TeamName(call.connection.language),
                                    .UserPoint = wins,
                                    .EmblemInfo = EmblemRecord(call.world, account),
                                    .UserBadgeCount = badges});
}

struct Side
{
    QString captain;
    QString best;
    int value = 0;
    int formation = 0;
};

// Sums up one team's squad for a week. Without a squad the names stay empty and the numbers 0, and
// the match is still described.
Side SideOf(const Season& season, const Account& account, int week)
{
    Side side;
    const Squad* squad = account.FindSquad(week, 0);
    if (!squad)
        return side;
    side.formation = squad->formation;
    // Starts far below zero so that a member with negative points can still be the best of a weak
    // squad.
    int bestPoints = -1000;
    for (const Pick& pick : squad->picks) {
        const Member& member = season.Members()[pick.member];
        side.value += int(member.price);
        if (pick.isCaptain)
            side.captain = member.name;
        // Only a higher total replaces the best, so of equal members the first in the squad's
        // order is named.
        if (const int points = season.WeekTally(member, week).Total(); points > bestPoints) {
            bestPoints = points;
            side.best = member.name;
        }
    }
    return side;
}

void DescribeMatch(const Call<Opcodes::TournamentMatchDetail>& call)
{
    using enum TournamentErrorCodes;
    const Account& account = call.User();
    // The checks go from the general to the particular: first that the duel exists, then that its
    // week is played, then that the rival has points. Each has its own error code, so their order
    // decides what the client is told.
    const auto duel = FindDuel(call.world, account, call.request);
    if (!duel)
        return call.Refuse(NotExist);
    if (!call.world.season.IsPlayed(duel->week))
        return call.Refuse(WeekIsNotEnded);
    if (!duel->rivalPoints)
        return call.Refuse(WeekIsNotCalculated);
    const Season& season = call.world.season;
    // The rival is given as an account too, so both sides go through the same SideOf.
    const Account& rival = RivalAccount(call.world, duel->rival, duel->week);
    const Side home = SideOf(season, account, duel->week);
    const Side away = SideOf(season, rival, duel->week);
    const int played = season.PlayedWeeks();
    // The home ranking comes from the points of all played weeks. The away one is made up from the
    // rival's index alone: rival 3 gets 40 + 3 * 37 = 151, whatever the week.
    call.Answer(DataTournamentMatchDetails{.HomeUserId = account.id,
                                           .AwayUserId = rival.id,
                                           .HomeUserGeneralRanking =
                                               RankingFor(PointsBetween(account, season, 1, played), played),
                                           .AwayUserGeneralRanking = 40 + duel->rival * 37,
                                           .HomeCaptainName = home.captain,
                                           .AwayCaptainName = away.captain,
                                           .HomeSquadValue = home.value,
                                           .AwaySquadValue = away.value,
                                           .HomeBestPlayerName = home.best,
                                           .AwayBestPlayerName = away.best,
                                           .HomeFormationPresetId = home.formation,
                                           .AwayFormationPresetId = away.formation});
}

} // namespace

// No opcode is passed here: the parameter type of each handler names the one it answers.
void AddTournamentHandlers(Router& router)
{
    router.Add(DescribeTournament);
    router.Add(ListMatches);
    router.Add(ListLeaderboard);
    router.Add(DescribeMatch);
}

} // namespace kestrova::devserver
