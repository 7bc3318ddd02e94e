/*
 * Checks that a season's fixtures, results, member tallies and calendar agree with one another,
 * and that AutoFill makes legal squads from such a season. A Season built with 17 played weeks has
 * week 18 open, and EndWeek plays out the open week and opens the next. The restart tests carry
 * KeptWeeks and Open from one Season into another built with a later time, then compare deadlines,
 * kick-offs and scores. ExpectDeedsFollowTheResults is the check of results that several tests
 * share.
 */
#include "devserver/season/Season.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/season/LiveScore.h"

#include <gtest/gtest.h>

namespace kestrova::devserver {

namespace {

// A fixed time in UTC keeps the tests apart from the real clock. It is ten minutes before
// midnight, so Today.addSecs(600) already falls on 24 December.
const QDateTime Today(QDate(2026, 12, 23), QTime(23, 50), Qt::UTC);

TEST(SeasonTest, EveryClubHostsEveryOtherOnceAndOneRestsEachWeek)
{
    const Season season(1, 17, Today);
    std::set<std::pair<int, int>> pairings;
    for (int week = 1; week <= Season::WeekCount; ++week) {
        // A set, so a club drawn twice in one week would leave fewer than 18 entries.
        std::set<int> playing;
        for (const Match& match : season.Fixtures(week)) {
            pairings.emplace(match.home, match.away);
            playing.insert({match.home, match.away});
            // The open week is being played: its matches lie within a day around its opening.
            if (week == season.CurrentWeek())
                EXPECT_LT(std::abs(season.KickOff(match).secsTo(Today)), 24 * 3600);
            else
                EXPECT_EQ(season.KickOff(match) < Today, season.IsPlayed(week));
        }
        EXPECT_EQ(playing.size(), 18u);
    }
    // The pairs are ordered, home club first, so 19 clubs hosting 18 others make 342; a repeated
    // pairing would leave the set short.
    EXPECT_EQ(pairings.size(), 19u * 18u);
    EXPECT_GT(season.Deadline(season.CurrentWeek()), Today.addDays(2));
}

void ExpectDeedsFollowTheResults(const Season& season, int week)
{
    // Sums the tallies of the members by club, as the results are known only for whole clubs.
    std::map<int, Tally> clubs;
    for (const Member& member : season.Members()) {
        const Tally& tally = season.WeekTally(member, week);
        clubs[member.club] += tally;
        const Fitness fitness = season.FitnessOf(member, week);
        // Only members who played are held to this; one who did not may have any fitness.
        EXPECT_TRUE(!tally.Played() || fitness == Fitness::Fit || fitness == Fitness::Doubtful);
    }
    for (const Match& match : season.Fixtures(week)) {
        // An own goal counts for the other side: a club with two goals may have one Goal of its
        // own and one OwnGoal in the opponent's tally.
        for (const int club : {match.home, match.away})
            EXPECT_EQ(clubs[club].Count(Deed::Goal) + clubs[match.Opponent(club)].Count(Deed::OwnGoal),
                      match.GoalsFor(club));
        // The comparison counts as 1 or 0, so a home win is told exactly once in the club's summed
        // tally, and a draw or defeat not at all.
        EXPECT_EQ(clubs[match.home].Count(Deed::HomeWin), match.homeGoals > match.awayGoals);
        EXPECT_EQ(clubs[match.away].Count(Deed::AwayLoss), match.homeGoals > match.awayGoals);
    }
}

TEST(SeasonTest, GoalsOfTheFootballersAddUpToTheResults)
{
    const Season season(7, Season::WeekCount, Today);
    for (int week = 1; week <= Season::WeekCount; ++week)
        ExpectDeedsFollowTheResults(season, week);
}

TEST(SeasonTest, AWeekPlayedOnTheServerEndsAsItsMatchesWentAndIsKeptSo)
{
    Season season(1, 17, Today);
    // Taken before EndWeek, which moves the kick-offs still to come. The list is read back by
    // match.order, so Fixtures must return the matches in that order.
    std::vector<QDateTime> kickOffs;
    for (const Match& match : season.Fixtures(18))
        kickOffs.push_back(season.KickOff(match));
    // The deadline of week 17 is also the opening of week 18, so ending week 18 must not move it.
    const QDateTime weekBefore = season.Deadline(17);
    const QDateTime ended = Today.addSecs(600);
    season.EndWeek(ended);

    const Season restarted(1, 18, Today.addDays(2), season.KeptWeeks());
    // Without as_const the list would mix Season* and const Season*, and its type could not be
    // deduced.
    for (const Season* kept : {&std::as_const(season), &restarted}) {
        EXPECT_EQ(kept->Deadline(17), weekBefore);
        EXPECT_EQ(kept->Deadline(18), ended);
        EXPECT_EQ(kept->Deadline(16), weekBefore.addDays(-7));
        for (const Match& match : kept->Fixtures(18)) {
            // A match that had kicked off keeps its kick-off; one still to come is played out by the week's end, so
            // that it shows its score as the table counts it.
            const QDateTime shown = kickOffs.at(std::size_t(match.order));
            EXPECT_EQ(kept->KickOff(match), shown <= ended ? shown : ended.addSecs(-60LL * FullTime));
            EXPECT_EQ(match.homeGoals, GoalsAfter(match.home, match.away, FullTime));
            EXPECT_EQ(match.awayGoals, GoalsAfter(match.away, match.home, FullTime));
        }
        ExpectDeedsFollowTheResults(*kept, 18);
    }
    // The weeks seeded before stay as they were.
    const Season seeded(1, 18, Today);
    EXPECT_EQ(restarted.Fixtures(17).front().homeGoals, seeded.Fixtures(17).front().homeGoals);
}

TEST(SeasonTest, KeptWeeksThatDoNotLeadUpToTheLastPlayedAreSetAsideAndTold)
{
    Season season(1, 17, Today);
    season.EndWeek(Today.addSecs(600));
    season.EndWeek(Today.addDays(4));
    std::vector<KeptWeek> endedBeforeOpening = season.KeptWeeks();
    // These times are in milliseconds, so the last kept week now ends an hour before it opened.
    endedBeforeOpening.back().ended = endedBeforeOpening.back().opened - 3'600'000;
    std::vector<KeptWeek> withoutAMatch = season.KeptWeeks();
    withoutAMatch.front().matches.pop_back();
    const struct
    {
        int playedWeeks;
        std::vector<KeptWeek> kept;
        std::size_t usable;
    } cases[] = {
        {19, season.KeptWeeks(), 2}, {20, season.KeptWeeks(), 0}, {19, endedBeforeOpening, 0}, {19, withoutAMatch, 1}};
    for (const auto& [playedWeeks, kept, usable] : cases) {
        const Season restarted(1, playedWeeks, Today.addDays(5), kept);
        ASSERT_EQ(restarted.KeptWeeks().size(), usable);
        EXPECT_EQ(restarted.SetAside().isEmpty(), usable == kept.size()) << restarted.SetAside().toStdString();
        EXPECT_EQ(restarted.PlayedWeeks(), playedWeeks);
        // What is left still makes a whole season.
        ExpectDeedsFollowTheResults(restarted, playedWeeks);
        EXPECT_GT(restarted.Deadline(playedWeeks + 1), restarted.Deadline(playedWeeks));
    }
}

TEST(SeasonTest, ARestartGoesOnWithTheOpenWeeksCalendarAndAnEarlyEndKeepsItsStart)
{
    Season season(1, 17, Today);
    const auto kickOffs = [](const Season& season) {
        std::vector<QDateTime> kickOffs;
        for (const Match& match : season.Fixtures(season.CurrentWeek()))
            kickOffs.push_back(season.KickOff(match));
        return kickOffs;
    };
    const QDateTime opened = season.Deadline(17);
    const QDateTime deadline = season.Deadline(18);
    // The clock is five hours on, so equal kick-offs show that they come from the carried calendar
    // and not from the time of the restart.
    const Season restarted(1, 17, Today.addSecs(5 * 3600), {}, season.Open());
    EXPECT_EQ(kickOffs(restarted), kickOffs(season));
    EXPECT_EQ(restarted.Deadline(17), opened);
    EXPECT_EQ(restarted.Deadline(18), deadline);
    EXPECT_TRUE(restarted.SetAside().isEmpty());

    // A deadline before the week opened makes no sense, and leaves the calendar as it was.
    EXPECT_THROW(season.SetDeadline(opened.addSecs(-1)), std::runtime_error);
    EXPECT_EQ(season.Deadline(18), deadline);

    // Ended early, the week keeps its start; only the deadline moves, and the weeks to come with it.
    season.SetDeadline(Today.addSecs(5));
    EXPECT_EQ(season.Deadline(17), opened);
    EXPECT_EQ(season.Deadline(19), Today.addSecs(5).addDays(7));
    season.EndWeek(Today.addSecs(5));
    EXPECT_EQ(season.KeptWeeks().back().opened, opened.toMSecsSinceEpoch());
    EXPECT_EQ(season.Deadline(17), opened);

    // The next week opened when this one ended: an earlier deadline is refused, and a restart goes on with it.
    EXPECT_THROW(season.SetDeadline(Today), std::runtime_error);
    const Season again(1, 18, Today.addDays(1), season.KeptWeeks(), season.Open());
    EXPECT_EQ(kickOffs(again), kickOffs(season));
    EXPECT_EQ(again.Deadline(19), season.Deadline(19));
    // A calendar of another week, or one that opened before the last week ended, is laid out anew.
    std::optional<OpenWeek> stale = season.Open();
    // One second before week 18 ended is enough for the calendar to be refused.
    stale->opened -= 1000;
    const Season laidOutAnew(1, 18, Today.addDays(1), season.KeptWeeks(), stale);
    EXPECT_FALSE(laidOutAnew.SetAside().isEmpty());
    EXPECT_EQ(laidOutAnew.Deadline(18), season.Deadline(18));
    // A calendar laid out anew follows the time given: its first kick-off lies 150 minutes before
    // it, here at 21:20.
    EXPECT_EQ(kickOffs(laidOutAnew).front(), Today.addDays(1).addSecs(-150 * 60));
}

TEST(SeasonTest, AutoFillMakesALegalSquadOfEveryFormationOnAnyBudgetThatAllowsOne)
{
    const Season season(1, 17, Today);
    for (const std::int64_t change : {-37'000'000, -20'000'000, 0, 30'000'000}) {
        Account account;
        account.ledger.push_back({18, BudgetSource::Gift, change});
        account.jokers[18] = {JokerRewardTypes::SecondCaptain};
        for (int formation = 0; formation < FormationCount; ++formation) {
            Squad squad{.week = 18, .formation = formation};
            // The formation seeds the random picks, so a failure comes back the same on the next
            // run. An empty result means success.
            ASSERT_EQ(AutoFill(squad, season, account, Random{std::uint64_t(formation)}), std::nullopt) << change;
            EXPECT_EQ(squad.picks.size(), 15u);
            EXPECT_EQ(CheckSquad(squad, season, account), std::nullopt);
        }
    }
    Account poor;
    // A cut of 37 million still allows every formation above, while 45 million leaves too little
    // for the default one.
    poor.ledger.push_back({18, BudgetSource::Gift, -45'000'000});
    Squad squad{.week = 18};
    EXPECT_EQ(AutoFill(squad, season, poor, Random{1}), AutoFillSquadErrorCodes::InsufficientBudgetForSubstitute);
}

} // namespace

} // namespace kestrova::devserver
