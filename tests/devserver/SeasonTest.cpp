#include "devserver/season/Season.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/season/LiveScore.h"

#include <gtest/gtest.h>

namespace kestrova::devserver {

namespace {

const QDateTime Today(QDate(2026, 12, 23), QTime(23, 50), Qt::UTC);

TEST(SeasonTest, EveryClubHostsEveryOtherOnceAndOneRestsEachWeek)
{
    const Season season(1, 17, Today);
    std::set<std::pair<int, int>> pairings;
    for (int week = 1; week <= Season::WeekCount; ++week) {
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
    EXPECT_EQ(pairings.size(), 19u * 18u);
    EXPECT_GT(season.Deadline(season.CurrentWeek()), Today.addDays(2));
}

void ExpectDeedsFollowTheResults(const Season& season, int week)
{
    std::map<int, Tally> clubs;
    for (const Member& member : season.Members()) {
        const Tally& tally = season.WeekTally(member, week);
        clubs[member.club] += tally;
        const Fitness fitness = season.FitnessOf(member, week);
        EXPECT_TRUE(!tally.Played() || fitness == Fitness::Fit || fitness == Fitness::Doubtful);
    }
    for (const Match& match : season.Fixtures(week)) {
        for (const int club : {match.home, match.away})
            EXPECT_EQ(clubs[club].Count(Deed::Goal) + clubs[match.Opponent(club)].Count(Deed::OwnGoal),
                      match.GoalsFor(club));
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
    std::vector<QDateTime> kickOffs;
    for (const Match& match : season.Fixtures(18))
        kickOffs.push_back(season.KickOff(match));
    const QDateTime weekBefore = season.Deadline(17);
    const QDateTime ended = Today.addSecs(600);
    season.EndWeek(ended);

    const Season restarted(1, 18, Today.addDays(2), season.KeptWeeks());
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

    // Kept weeks that are not the last ones played, each with its matches, are refused.
    EXPECT_THROW(Season(1, 19, Today, season.KeptWeeks()), std::runtime_error);
    std::vector<KeptWeek> withoutAMatch = season.KeptWeeks();
    withoutAMatch.back().matches.pop_back();
    EXPECT_THROW(Season(1, 18, Today, withoutAMatch), std::runtime_error);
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
            ASSERT_EQ(AutoFill(squad, season, account, Random{std::uint64_t(formation)}), std::nullopt) << change;
            EXPECT_EQ(squad.picks.size(), 15u);
            EXPECT_EQ(CheckSquad(squad, season, account), std::nullopt);
        }
    }
    Account poor;
    poor.ledger.push_back({18, BudgetSource::Gift, -45'000'000});
    Squad squad{.week = 18};
    EXPECT_EQ(AutoFill(squad, season, poor, Random{1}), AutoFillSquadErrorCodes::InsufficientBudgetForSubstitute);
}

} // namespace

} // namespace kestrova::devserver
