/*
 * Answers how points came about: per week or season for a footballer or coach, and per week for a
 * player's team, with badges. The member handlers are templates over an opcode, and a breakdown
 * function turns a tally into the record that the opcode expects. SummariseWeeks and ListBadges
 * first ask AccountlessWeeks whether the id belongs to a fan or rival without an account, and look
 * up an account only if not. Unknown ids end in an exception from the lookup helpers, not in a
 * refusal code.
 */
#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/views/MemberViews.h"
#include "devserver/views/RankingViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/PointRecords.h"

namespace kestrova::devserver {

namespace {

// Throws before the handler has answered, so callers can use the reference without a test. The
// same holds for WeekAsked and AccountAsked.
const Member& MemberAsked(const Caller& caller, const std::optional<Guid>& id)
{
    const Member* member = FindMember(caller.world.season, id);
    if (!member)
        throw std::runtime_error("there is no such footballer or coach");
    return *member;
}

int WeekAsked(const Caller& caller, const std::optional<Guid>& id)
{
    const auto week = WeekOf(caller.world.season, id);
    if (!week)
        throw std::runtime_error("there is no such week");
    return *week;
}

const Account& AccountAsked(const Caller& caller, const std::optional<Guid>& id)
{
    // A request without an id means the caller's own account; an id that matches no account
    // throws.
    const Account* account = id ? caller.world.accounts.WithId(*id) : &caller.User();
    if (!account)
        throw std::runtime_error("there is no such player");
    return *account;
}

ReceiveDataPlayerSeasonlyPointDetails FootballerBreakdown(const Member& member, const Tally& tally)
{
    using enum Deed;
    // The values are matched to the record's fields by position, a count and then its points for
    // each deed. Two swapped pairs would still compile and show up under the wrong deed. The total
    // stands before the hat-trick pair, not at the end.
    return {MemberId(member.index),      tally.Count(Save),
            tally.Points(Save),          tally.Count(Minute),
            tally.Points(Minute),        tally.Count(GoalConceded),
            tally.Points(GoalConceded),  tally.Count(PenaltyCaused),
            tally.Points(PenaltyCaused), tally.Count(PenaltyWon),
            tally.Points(PenaltyWon),    tally.Count(PenaltySaved),
            tally.Points(PenaltySaved),  tally.Count(PenaltyMissed),
            tally.Points(PenaltyMissed), tally.Count(Goal),
            tally.Points(Goal),          tally.Count(OwnGoal),
            tally.Points(OwnGoal),       tally.Count(Assist),
            tally.Points(Assist),        tally.Count(YellowCard),
            tally.Points(YellowCard),    tally.Count(RedCard),
            tally.Points(RedCard),       tally.Count(Win),
            tally.Points(Win),           tally.Count(Loss),
            tally.Points(Loss),          tally.Count(CleanSheet),
            tally.Points(CleanSheet),    tally.Total(),
            tally.Count(HatTrick),       tally.Points(HatTrick)};
}

ReceiveDataCoachPointDetails CoachBreakdown(const Member& coach, const Tally& tally)
{
    using enum Deed;
    // Positional as well: pairs of count and points in the order of the record's fields, closed by
    // the total.
    return {MemberId(coach.index),  tally.Count(HomeLoss), tally.Points(HomeLoss), tally.Count(Draw),
            tally.Points(Draw),     tally.Count(HomeWin),  tally.Points(HomeWin),  tally.Count(AwayLoss),
            tally.Points(AwayLoss), tally.Count(AwayWin),  tally.Points(AwayWin),  tally.Count(BigWin),
            tally.Points(BigWin),   tally.Count(BigLoss),  tally.Points(BigLoss),  tally.Total()};
}

// Both weekly records add the same match to their breakdown. A club that rests has an empty opponent.
template <Opcodes Opcode, auto Breakdown>
void WeekBreakdown(const Call<Opcode>& call)
{
    using Record = AnswerOf<Opcode>::value_type;
    // The request is a pair of ids, the week first and the member second. Both are resolved before
    // anything is read from the season.
    const World& world = call.world;
    const int week = WeekAsked(call, std::get<0>(call.request));
    const Member& member = MemberAsked(call, std::get<1>(call.request));
    const Match* match = world.season.MatchOf(member.club, week);
    const MatchData data = MatchRecord(world.season, member.club, week);
    // MatchOf gives null for a resting club. The home crest then falls back to the member's own
    // club, while the away name and crest stay empty. With a match, the crests follow home and
    // away, whichever side the member is on.
    call.Answer(Record{Breakdown(member, world.season.WeekTally(member, week)), data.weekId, data.homeTeamName,
                       data.homeTeamScore, match ? data.awayTeamName : QString(), data.awayTeamScore, data.matchDate,
                       CrestOf(world, match ? match->home : member.club),
                       match ? CrestOf(world, match->away) : QString()});
}

template <Opcodes Opcode, auto Breakdown>
void SeasonBreakdown(const Call<Opcode>& call)
{
    const Member& member = MemberAsked(call, call.request);
    call.Answer(Breakdown(member, call.world.season.SeasonTally(member)));
}

// Every week of the season: points for those played, the opponent for those to come.
template <Opcodes Opcode>
void ListMemberWeeks(const Call<Opcode>& call)
{
    const Season& season = call.world.season;
    const Member& member = MemberAsked(call, call.request);
    // The answer type is an optional list, and std::in_place makes it hold an empty one from the
    // start, so that push_back has a list to work on.
    AnswerOf<Opcode> weeks{std::in_place};
    for (int week = 1; week <= Season::WeekCount; ++week) {
        const Match* match = season.MatchOf(member.club, week);
        // The 0 for a resting week is a mere placeholder: the row below tests match again and
        // sends an empty id, 0 and an empty crest instead of looking up club 0.
        const int opponent = match ? match->Opponent(member.club) : 0;
        weeks->push_back({call.request, WeekId(week), std::uint8_t(week),
                          std::int16_t(season.WeekTally(member, week).Total()),
                          match ? IdOf(IdKind::Club, opponent) : Guid(), match ? OptaIdOfClub(opponent) : 0,
                          match ? CrestOf(call.world, opponent) : QString()});
    }
    call.Answer(weeks);
}

// A fan of the tribunes or a rival of the user leagues: the points that its rows show, and no badges or squads.
DataUserTeamSummaryWeeklyPointDetails AccountlessSummary(const Season& season, const Guid& userId,
                                                         const WeeklyPoints& pointsOf)
{
    DataUserTeamSummaryWeeklyPointDetails summary;
    auto& rows = summary.UserTeamSummaryWeeklyPointDetails.emplace();
    for (int week = 1; week <= season.PlayedWeeks(); ++week) {
        const int weekly = pointsOf(week);
        // The running total must grow before the row is built, because the overall ranking is
        // worked out from it. With weeks of 40, 55 and 60 points, the third row ranks 60 for one
        // week and 155 for three.
        summary.TotalPoint += weekly;
        (HalfOf(week) == 1 ? summary.FirstSeasonTotalPoint : summary.SecondSeasonTotalPoint) += weekly;
        // Fields not named here, such as the badge points and the squad budget, keep the record's
        // defaults.
        rows.push_back({.userId = userId,
                        .weekId = WeekId(week),
                        .Week = WeekRecord(season, week),
                        .weeklyRanking = RankingFor(weekly, 1),
                        .weeklyOverallRanking = RankingFor(summary.TotalPoint, week),
                        .weeklyTotalPoint = weekly});
    }
    return summary;
}

void SummariseWeeks(const Call<Opcodes::GetUserTeamSummaryWeeklyPointDetails>& call)
{
    const Season& season = call.world.season;
    // This has to come before AccountAsked, which throws for an id that has no account.
    if (const auto pointsOf = AccountlessWeeks(call.world, call.request))
        return call.Answer(AccountlessSummary(season, *call.request, *pointsOf));
    const Account& account = AccountAsked(call, call.request);
    DataUserTeamSummaryWeeklyPointDetails summary;
    auto& rows = summary.UserTeamSummaryWeeklyPointDetails.emplace();
    for (int week = 1; week <= season.PlayedWeeks(); ++week) {
        const SquadScore score = ScoreWeek(account, season, week);
        // A team of the rankings' field has the weeks that its lists give it.
        const auto invented = InventedWeekOf(account.id, week);
        // An invented week replaces the score and brings no badge points with it, so the team's
        // own badges are not added to points that its lists already fixed.
        const int weekly = invented ? invented->points : score.Total();
        const int badges = invented ? 0 : WeekBadgePoints(account, season, week);
        // The totals include badges, but the row reports the two apart. A score of 50 with 5 badge
        // points adds 55 to the season and its half, while the row shows 50 and 5 and the weekly
        // place is worked out from the 50.
        const int points = weekly + badges;
        summary.TotalPoint += points;
        (HalfOf(week) == 1 ? summary.FirstSeasonTotalPoint : summary.SecondSeasonTotalPoint) += points;
        // For an invented week the place is set beside the weekly ranking of the caller, who need
        // not be the owner of the team asked about. The budget is 0 when the account has no squad
        // for the week at the index that scored.
        rows.push_back({.userId = account.id,
                        .weekId = WeekId(week),
                        .Week = WeekRecord(season, week),
                        .weeklyRanking = invented
                                             ? PlaceBeside(weekly, 1, OwnWeeklyRanking(call.world, call.User(), week))
                                             : RankingFor(weekly, 1),
                        .weeklyTotalBadgePoint = badges,
                        .weeklyOverallRanking = RankingFor(summary.TotalPoint, week),
                        .weeklyTotalPoint = weekly,
                        .squadBudget = account.FindSquad(week, score.index) ? int(account.Budget(week)) : 0,
                        .squadIndex = std::uint8_t(score.index),
                        .isUserVip = account.legendWeeks.contains(week)});
    }
    call.Answer(summary);
}

void ListBadges(const Call<Opcodes::GetBadgesOfUser>& call)
{
    const Season& season = call.world.season;
    const auto& [userId, periodId, wholeSeason] = call.request;
    // A fan of the tribunes or a rival of the user leagues has won none.
    const Account* account = AccountlessWeeks(call.world, userId) ? nullptr : &AccountAsked(call, userId);
    // For a whole season the period id is not read. Before the first played week the last week is
    // 0, so the loops do not run and the badges are still listed with counts of zero.
    const int firstWeek = wholeSeason ? 1 : WeekAsked(call, periodId);
    const int lastWeek = wholeSeason ? season.PlayedWeeks() : firstWeek;

    std::map<int, std::uint8_t> counts;
    // A null account skips the counting, so a fan or rival gets the same list of badges with
    // nothing won.
    for (int week = firstWeek; account && week <= lastWeek; ++week) {
        for (const Badge& badge : ScoreWeek(*account, season, week).badges)
            ++counts[badge.id];
    }
    // The number of owned badges is read here, before the loop below: counts[badge.id] inserts a
    // zero entry for each badge not won, after which size() would count those too.
    ReceiveDataBadge record{.TotalNumberOfBadges = std::uint8_t(Badges().size()),
                            .NumberOfOwnedBadges = std::uint8_t(counts.size()),
                            .UserId = account ? account->id : userId,
                            .WeekId = wholeSeason ? std::nullopt : periodId};
    for (const Badge& badge : Badges()) {
        // A badge pays for each time it was won: one worth 5 points and won three times adds 15.
        record.TotalPoint += counts[badge.id] * badge.points;
        record.Badges->push_back(
            {std::uint8_t(badge.id), std::uint8_t(badge.points), counts[badge.id], call.world.Picture(badge.picture)});
    }
    // The one-on-one tournament's dare badge, for three matches of a week won.
    std::uint8_t dares = 0;
    for (int week = firstWeek; account && week <= lastWeek; ++week)
        dares += HoldsDareBadge(season, *account, week) ? 1 : 0;
    // The dare badge is kept outside Badges() and is therefore added by hand. However many weeks
    // earned it, it counts as one owned badge, while its points are paid for every such week.
    record.TotalNumberOfBadges += 1;
    record.NumberOfOwnedBadges += dares > 0 ? 1 : 0;
    record.TotalPoint += dares * DareBadgePoints;
    record.Badges->push_back({DareBadge, DareBadgePoints, dares, call.world.Picture("badges/flame-gold")});
    call.Answer(record);
}

} // namespace

void AddPointHandlers(Router& router)
{
    // The handlers passed to AddPublic answer from the season alone and do not call User(). The
    // two passed to Add need it, since a missing id stands for the caller.
    router.AddPublic(WeekBreakdown<Opcodes::GetPlayerWeeklyPointDetails, FootballerBreakdown>);
    router.AddPublic(WeekBreakdown<Opcodes::GetCoachWeeklyPointDetails, CoachBreakdown>);
    router.AddPublic(SeasonBreakdown<Opcodes::GetPlayerSeasonlyPointDetails, FootballerBreakdown>);
    router.AddPublic(SeasonBreakdown<Opcodes::GetCoachSeasonlyPointDetails, CoachBreakdown>);
    router.AddPublic(ListMemberWeeks<Opcodes::GetPlayerSummaryWeeksPointDetails>);
    router.AddPublic(ListMemberWeeks<Opcodes::GetCoachSummaryWeeksPointDetails>);
    router.Add(SummariseWeeks);
    router.Add(ListBadges);
}

} // namespace kestrova::devserver
