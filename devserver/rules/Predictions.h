#pragma once

#include "devserver/World.h"
#include "protocol/records/PredictionRecords.h"

namespace kestrova::devserver {

// Players predict each match of a league's week: a home win, a draw or an away win. Both leagues play the same
// pairings on the same days; the women's sides score their own goals. Only the current week takes predictions, each
// until its match kicks off, and every correct one earns budget once the week is played.
inline constexpr std::int64_t BudgetPerCorrectPrediction = 250'000;

// The week that a prediction request names in that league; the empty id stands for the current week.
std::optional<int> PredictionWeekOf(const Season& season, CompetitionType league, const Guid& id);
Guid PredictionWeekId(CompetitionType league, int week);

// The week's matches with the player's predictions, the crowd's shares and, once played, the results.
DataOracleEstimationResponse PredictionsOf(const World& world, const Account& account, CompetitionType league,
                                           int week);

// Stores the predictions, or says why not.
std::optional<OracleErrorCodes> Predict(const World& world, Account& account,
                                        const DataOracleEstimationRequest& request);

// How many of a played week's predictions were right.
int CorrectPredictions(const World& world, const Account& account, CompetitionType league, int week);

} // namespace kestrova::devserver
