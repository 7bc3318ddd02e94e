/*
 * Turns the server's point records into display rows and a total. Each overload of Of lists its
 * events in a fixed order with a title key, a count and the points, and Scoring then drops those
 * without points. The server's total is passed on as it came.
 */
#include "screens/footballer_details/points/PointBreakdown.h"

namespace kestrova {

namespace {

// Tests the points and not the count, and keeps the order. Of the count and point pairs (90, 2),
// (3, 0) and (1, -1), the first and the last remain: an event that happened but brought nothing is
// dropped, and one that cost points stays.
std::vector<PointBreakdown::Row> Scoring(std::vector<PointBreakdown::Row> rows)
{
    std::erase_if(rows, [](const PointBreakdown::Row& row) { return row.point == 0; });
    return rows;
}

} // namespace

PointBreakdown PointBreakdown::Of(const ReceiveDataPlayerSeasonlyPointDetails& data, bool isDefender)
{
    // The goalkeeper's title also serves every other position that is not a defender's.
    const char* cleanSheetKey = isDefender ? "TXT_PANEL_DEFENSE_GOAL_NOT_EAT" : "TXT_PANEL_GOALKEEPER_GOAL_NOT_EAT";
    // The place in this list decides the place on the screen. Count and points are both plain int
    // in a Row, so the compiler would not notice if a line had them the wrong way round: 2 goals
    // for 8 points must be given as 2, 8.
    const std::vector<Row> events{
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_PLAY_TIME", data.minsPlayed, data.minsPlayedPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_GOALS_MADE", data.scores, data.scorePoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_ASSISTS_MADE", data.assists, data.assistPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_YELLOW_CARD", data.yellowCards, data.yellowCardPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_GOAL_PENALTY", data.wonPenalties, data.wonPenaltyPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_WINS", data.wins, data.winPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_LOSES", data.loses, data.losePoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_GOALS_MADE_BY_OTHER_TEAM", data.goalsConceded,
         data.goalsConcededPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_MISSED_PENALTY", data.missedPenalties,
         data.missedPenaltyPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_GOALS_TO_OWN", data.ownGoalsConceded,
         data.ownGoalsConcededPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_RED_CARD", data.redCard, data.redCardPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_SAVED_PENALTY", data.savedPenalties,
         data.savedPenaltyPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_SAVED_BY_THE_KEEPER", data.savedScores, data.savedScorePoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_CAUSING_PENALTY", data.causedPenalties,
         data.causedPenaltyPoints},
        {cleanSheetKey, data.nonConcededs, data.nonConcededPoints},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_NUMBER_OF_HATRICK", data.hatrickCount, data.hatrickPoint},
    };
    // The total is not added up from the rows, so rows of 2, 8 and -1 show 9 only if the record
    // says so.
    return {Scoring(events), data.totalPoint};
}

PointBreakdown PointBreakdown::Of(const ReceiveDataCoachPointDetails& data)
{
    // Wins and losses are split into away and home, while draws share one row. The wins and losses
    // by four goals have counts and points of their own, so they appear beside the plain results.
    const std::vector<Row> results{
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_AWAY_LOSE", data.AwayLoseMatches, data.AwayLoseMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_AWAY_WIN", data.AwayWonMatches, data.AwayWonMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_TIE", data.DrawMatches, data.DrawMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_WIN_MORE_THAN_FOUR", data.FourAndFourMoreScoresWonMatches,
         data.FourAndFourMoreScoresWonMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_LOSE_MORE_THAN_FOUR", data.FourLessScoresMatches,
         data.FourLessScoresMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_HOME_LOSE", data.HomeLoseMatches, data.HomeLoseMatchesPoint},
        {"TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_HOME_WIN", data.HomeWonMatches, data.HomeWonMatchesPoint},
    };
    return {Scoring(results), data.TotalPoint};
}

} // namespace kestrova
