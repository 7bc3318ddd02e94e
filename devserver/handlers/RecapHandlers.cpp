/*
 * Answers one request with the player's season recap, worked out anew from the account and the
 * season each time. ShowRecap collects the picks of all squads for MostCommon to choose the
 * favourites from, and takes the counts from SideEventsOf and the tribune's place from
 * TribunePlace. The overall ranking and the best week are filled in after the record is built,
 * because they work from its own fields.
 */
#include "devserver/handlers/DailyRewards.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Predictions.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/records/RecapRecords.h"
#include "protocol/records/TribuneRecords.h"

#include <set>

namespace kestrova::devserver {

namespace {

// The value that occurs most often; the smallest of those tied. None for no values.
std::optional<int> MostCommon(const std::vector<int>& values)
{
    std::map<int, int> counts;
    for (const int value : values)
        ++counts[value];
    // The map runs through its keys in ascending order and max_element keeps the first of equal
    // counts, which is why the smallest value wins a tie: 7, 4, 7, 4, 9 gives 4.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    // No values leave the map empty and the iterator at its end, where it must not be read.
    return most == counts.end() ? std::nullopt : std::optional(most->first);
}

// What the player did in the game's side events, from the account's own record: the questions of the day answered
// right, the predictions of each league (right once their week is played) and the one-on-one matches won.
struct SideEvents
{
    int rightAnswers = 0;
    std::map<CompetitionType, int> predictions;
    std::map<CompetitionType, int> rightPredictions;
    int duelsWon = 0;
};

SideEvents SideEventsOf(const World& world, const Account& account)
{
    SideEvents events;
    // Each right answer is a key of its own in the account's seen set, told from the others by its
    // prefix.
    events.rightAnswers =
        int(std::ranges::count_if(account.seen, [](const QString& key) { return key.startsWith(RightAnswerPrefix); }));
    // CorrectPredictions counts a whole week of a league at once. The set asks once for each week;
    // adding it for each prediction would count a week with nine predictions nine times.
    std::set<std::pair<CompetitionType, int>> weeks;
    for (const Prediction& prediction : account.predictions) {
        // A prediction without a pick counts neither as made nor towards a week to check.
        if (prediction.pick.isEmpty())
            continue;
        ++events.predictions[prediction.league];
        weeks.emplace(prediction.league, prediction.week);
    }
    for (const auto& [league, week] : weeks)
        events.rightPredictions[league] += CorrectPredictions(world, account, league, week);
    for (int week = 1; week <= world.season.PlayedWeeks(); ++week)
        events.duelsWon += int(std::ranges::count_if(DuelsOf(world.season, account, week), &Duel::Won));
    return events;
}

// The season-long place of the player's tribune among all of them; nothing before the player has joined one.
std::optional<int> TribunePlace(const World& world, const Account& account)
{
    // A negative number stands for no tribune.
    if (account.tribune < 0)
        return std::nullopt;
    for (const DataTribuneRanking& tribune : RankTribunes(world, TribuneWeek{}))
        if (tribune.Id == TribuneId(account.tribune))
            return tribune.Index;
    return std::nullopt;
}

void ShowRecap(const Call<Opcodes::GetRecapData>& call)
{
    const Account& account = call.User();
    const Season& season = call.world.season;
    const int played = season.PlayedWeeks();

    // Every squad adds its picks again, so a member in five squads counts five times. A captain
    // counts among the members as well.
    std::vector<int> formations, members, captains;
    for (const Squad& squad : account.squads) {
        formations.push_back(squad.formation);
        for (const Pick& pick : squad.picks) {
            members.push_back(pick.member);
            if (pick.isCaptain)
                captains.push_back(pick.member);
        }
    }
    // An empty choice, from an account without squads or captains, gives an empty name; at()
    // throws for an index outside the member list.
    const auto memberName = [&](std::optional<int> index) {
        return index ? season.Members().at(std::size_t(*index)).name : QString();
    };
    // The picture is the shirt of the member's club, so members of one club share it.
    const auto memberPicture = [&](std::optional<int> index) {
        return index ? call.world.Picture("shirts/" + QString::number(season.Members().at(std::size_t(*index)).club))
                     : QString();
    };

    // Not const, because reading a league with [] adds a zero for one that the player never
    // predicted.
    SideEvents events = SideEventsOf(call.world, account);
    // The play time is cut to whole minutes: 119 seconds give 1. The most common formation may be
    // read without a further check only because an empty list is sorted out before it.
    DataSeasonEndRecap recap{
        .SeasonInfo = "2026-27",
        .GeneralPoint = PointsBetween(account, season, 1, played),
        .LoginCount = account.signIns,
        .PlayTime = int(account.playedSeconds / 60),
        .MostChosenFormation =
            formations.empty() ? OptionalText() : OptionalText(FormationName(*MostCommon(formations))),
        .MostChosenPlayerName = memberName(MostCommon(members)),
        .MostChosenPlayerImageUrl = memberPicture(MostCommon(members)),
        .MostChosenCaptainPlayerName = memberName(MostCommon(captains)),
        .MostChosenCaptainPlayerImageUrl = memberPicture(MostCommon(captains)),
        .GeneralTribuneRanking = TribunePlace(call.world, account),
        .TribuneTeamImageUrl =
            account.tribune < 0 ? OptionalText() : OptionalText(CrestOf(call.world, account.tribune)),
        .DailyQuestionCorrectAnswerCount = events.rightAnswers,
        .TotalOracleEstimateCount = events.predictions[CompetitionType::SuperLeague],
        .TotalOracleEstimateCorrectCount = events.rightPredictions[CompetitionType::SuperLeague],
        .TotalWomenLeagueOracleEstimateCount = events.predictions[CompetitionType::WomenLeague],
        .TotalWomenLeagueOracleEstimateCorrectCount = events.rightPredictions[CompetitionType::WomenLeague],
        .WonTournamentMatchCount = events.duelsWon,
        .Username = account.teamName,
        .IsCardGameActive = false,
        .ShareUrl = call.world.webAddress + "/pages/recap"};
    // Needs the points of the record above, so it cannot be one of its initializers.
    recap.GeneralRanking = RankingFor(recap.GeneralPoint, played);
    for (int week = 1; week <= played; ++week) {
        // The same week at both ends gives that week's points alone. Only a higher score replaces
        // the best one, so the earliest of tied weeks stays: 40, 55, 55 gives week 2.
        if (const int points = PointsBetween(account, season, week, week); points > recap.TopWeeklyPoint) {
            recap.TopWeeklyPoint = points;
            recap.TopWeeklyPointWeek = week;
        }
    }
    call.Answer(recap);
}

} // namespace

void AddRecapHandlers(Router& router)
{
    router.Add(ShowRecap);
}

} // namespace kestrova::devserver
