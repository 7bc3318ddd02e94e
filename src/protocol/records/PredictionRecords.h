#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// Asks for a week's prediction matches or prediction budget.
struct DataOracleListRequest
{
    Guid WeekId{};
    CompetitionType competitionType{};

    static DataOracleListRequest For(std::optional<Guid> weekId, CompetitionType type)
    {
        return {weekId.value_or(Guid()), type};
    }

    WIRE_RECORD(DataOracleListRequest, WeekId, competitionType)
};

// A sponsor's rates for a match, in the order home, draw, away.
struct DataSeerMatchRates
{
    float HomeEstimationRate{};
    float DrawEstimationRate{};
    float AwayEstimationRate{};
    OptionalText ButtonText{};
    OptionalText ButtonUrl{};
    OptionalText titleText{};

    WIRE_RECORD(DataSeerMatchRates, HomeEstimationRate, DrawEstimationRate, AwayEstimationRate, ButtonText, ButtonUrl,
                titleText)
};

// A match with the user's prediction and its outcome. Its rates are in the order home, away, draw.
struct DataOracleMatchEstimationDetails
{
    Guid MatchId{};
    Guid HomeTeamId{};
    Guid AwayTeamId{};
    OptionalText HomeTeamAbbreviation = QString();
    OptionalText AwayTeamAbbreviation = QString();
    std::int16_t HomeTeamScore{};
    std::int16_t AwayTeamScore{};
    float HomeEstimationRate{};
    float AwayEstimationRate{};
    float DrawEstimationRate{};
    OptionalText Estimation{}; // "home", "draw" or "away"; nil or empty for none
    std::optional<DateTime> matchDate{};
    std::optional<bool> isPredictionCorrect{}; // true without a Result marks a cancelled match
    int HomeTeamOptaId{};
    int AwayTeamOptaId{};
    bool IsMatchEnded{};
    OptionalText Result{};
    OptionalList<std::optional<MatchResults>> HomeLastFiveMatches{};
    OptionalList<std::optional<MatchResults>> AwayLastFiveMatches{};
    OptionalText HomeTeamImageUrl{};
    OptionalText AwayTeamImageUrl{};
    float HomeTeamAveragePoint{};
    float AwayTeamAveragePoint{};
    std::optional<DataSeerMatchRates> MatchRates{};

    WIRE_RECORD(DataOracleMatchEstimationDetails, MatchId, HomeTeamId, AwayTeamId, HomeTeamAbbreviation,
                AwayTeamAbbreviation, HomeTeamScore, AwayTeamScore, HomeEstimationRate, AwayEstimationRate,
                DrawEstimationRate, Estimation, matchDate, isPredictionCorrect, HomeTeamOptaId, AwayTeamOptaId,
                IsMatchEnded, Result, HomeLastFiveMatches, AwayLastFiveMatches, HomeTeamImageUrl, AwayTeamImageUrl,
                HomeTeamAveragePoint, AwayTeamAveragePoint, MatchRates)
};

// A week's prediction matches.
struct DataOracleEstimationResponse
{
    Guid WeekId{};
    OptionalList<DataOracleMatchEstimationDetails> MatchDetails{std::in_place};

    WIRE_RECORD(DataOracleEstimationResponse, WeekId, MatchDetails)
};

// One prediction: "home", "draw" or "away".
struct DataOracleMatchEstimation
{
    Guid MatchId{};
    OptionalText Estimation{};

    WIRE_RECORD(DataOracleMatchEstimation, MatchId, Estimation)
};

// The user's predictions for a week.
struct DataOracleEstimationRequest
{
    Guid WeekId{};
    OptionalList<DataOracleMatchEstimation> MatchDetails{std::in_place};
    CompetitionType Type{};

    WIRE_RECORD(DataOracleEstimationRequest, WeekId, MatchDetails, Type)
};

// The budget that a week's predictions earned.
struct ReceiveDataSeerBudget
{
    Guid UserId{};
    Guid WeekId{};
    std::uint32_t Budget{};
    kestrova::CompetitionType CompetitionType{};

    WIRE_RECORD(ReceiveDataSeerBudget, UserId, WeekId, Budget, CompetitionType)
};

} // namespace kestrova
