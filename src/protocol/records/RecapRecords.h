#pragma once

#include "protocol/Record.h"

namespace kestrova {

// The user's summary of the season.
struct DataSeasonEndRecap
{
    OptionalText SeasonInfo{};
    int GeneralPoint{};
    int GeneralRanking{};
    int TopWeeklyPoint{};
    int TopWeeklyPointWeek{};
    int TopWeeklyRanking{};
    int TopWeeklyRankingWeek{};
    int TopTournamentPoint{};
    int TopTournamentPointNumber{};
    int TopTournamentRanking{};
    int TopTournamentRankingNumber{};
    int LoginCount{};
    int PlayTime{};
    int CreatedSquadCount{};
    OptionalText MostChosenFormation{};
    OptionalText MostChosenFormationAlternative{};
    OptionalText MostChosenPlayerName{};
    OptionalText MostChosenPlayerImageUrl{};
    int MostChosenPlayerCount{};
    OptionalText MostChosenCaptainPlayerName{};
    OptionalText MostChosenCaptainPlayerImageUrl{};
    int MostChosenCaptainPlayerCount{};
    std::optional<int> BestWeeklyTribuneRanking{};
    std::optional<int> GeneralTribuneRanking{};
    OptionalText TribuneTeamImageUrl{};
    int DailyQuestionCorrectAnswerCount{};
    int TotalOracleEstimateCount{};
    int TotalOracleEstimateCorrectCount{};
    int TotalWomenLeagueOracleEstimateCount{};
    int TotalWomenLeagueOracleEstimateCorrectCount{};
    int WonTournamentMatchCount{};
    OptionalText UserTribuneName{};
    int TotalSquadCount{};
    OptionalText Username{};
    bool IsCardGameActive{};
    OptionalText ShareUrl{};

    WIRE_RECORD(DataSeasonEndRecap, SeasonInfo, GeneralPoint, GeneralRanking, TopWeeklyPoint, TopWeeklyPointWeek,
                TopWeeklyRanking, TopWeeklyRankingWeek, TopTournamentPoint, TopTournamentPointNumber,
                TopTournamentRanking, TopTournamentRankingNumber, LoginCount, PlayTime, CreatedSquadCount,
                MostChosenFormation, MostChosenFormationAlternative, MostChosenPlayerName, MostChosenPlayerImageUrl,
                MostChosenPlayerCount, MostChosenCaptainPlayerName, MostChosenCaptainPlayerImageUrl,
                MostChosenCaptainPlayerCount, BestWeeklyTribuneRanking, GeneralTribuneRanking, TribuneTeamImageUrl,
                DailyQuestionCorrectAnswerCount, TotalOracleEstimateCount, TotalOracleEstimateCorrectCount,
                TotalWomenLeagueOracleEstimateCount, TotalWomenLeagueOracleEstimateCorrectCount,
                WonTournamentMatchCount, UserTribuneName, TotalSquadCount, Username, IsCardGameActive, ShareUrl)
};

} // namespace kestrova
