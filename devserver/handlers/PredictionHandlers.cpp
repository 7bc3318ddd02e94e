/*
 * Lists match predictions for the men's and women's leagues, saves a player's own, and reports the
 * budget that correct ones are worth in a week. The list and budget handlers first turn the
 * requested week id into a week of the league through PredictionWeekOf, and refuse if there is
 * none. The rules themselves are applied by the functions called here; these handlers choose the
 * league, shape the answer and add the partner's odds.
 */
#include "devserver/handlers/Router.h"
#include "devserver/rules/Predictions.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

// A betting partner prices the men's matches still to play, as decimal odds from the crowd's shares less its margin;
// the women's cards show the sponsor instead.
void AddPartnerRates(const Caller& caller, DataOracleEstimationResponse& answer)
{
    // Shares are percentages, and 9200 leaves 92 of every 100 to pay out, in hundredths for
    // rounding to two decimals. A share of 50 gives 184 and so 1.84, where even odds would be
    // 2.00. A share below 1 counts as 1, which avoids dividing by zero and caps the odds at 92.00;
    // a share of 100 would give 0.92 and is lifted to 1.01.
    const auto odds = [](float share) { return std::max(1.01F, std::round(9200.F / std::max(share, 1.F)) / 100.F); };
    for (DataOracleMatchEstimationDetails& match : *answer.MatchDetails) {
        // An ended match keeps its MatchRates unset.
        if (match.IsMatchEnded)
            continue;
        match.MatchRates = DataSeerMatchRates{.HomeEstimationRate = odds(match.HomeEstimationRate),
                                              .DrawEstimationRate = odds(match.DrawEstimationRate),
                                              .AwayEstimationRate = odds(match.AwayEstimationRate),
                                              .ButtonText = caller.Say("Oranlara bak", "See the odds"),
                                              .ButtonUrl = caller.world.webAddress + "/pages/partner",
                                              .titleText = caller.Say("Ortağımızın oranları", "Our partner's odds")};
    }
}

template <Opcodes Opcode>
void ListPredictions(const Call<Opcode>& call, CompetitionType league)
{
    const auto week = PredictionWeekOf(call.world.season, league, call.request.WeekId);
    if (!week)
        return call.Refuse(CannotServe);
    // The week is dereferenced only after the refusal above. The answer is a local copy, so the
    // odds added next go to this reply alone.
    DataOracleEstimationResponse answer = PredictionsOf(call.world, call.User(), league, *week);
    if (league == CompetitionType::SuperLeague)
        AddPartnerRates(call, answer);
    call.Answer(answer);
}

// The competition type of a list request is not read: the women's list comes with the men's type.
void ListMenPredictions(const Call<Opcodes::OracleListEstimations>& call)
{
    ListPredictions(call, CompetitionType::SuperLeague);
}

void ListWomenPredictions(const Call<Opcodes::WomenLeagueOracleListEstimations>& call)
{
    ListPredictions(call, CompetitionType::WomenLeague);
}

void SavePredictions(const Call<Opcodes::OracleEstimate>& call)
{
    // Predict returns a refusal code or nothing, and nothing means that the predictions were
    // taken.
    if (const auto refusal = Predict(call.world, call.User(), call.request))
        return call.Refuse(*refusal);
    call.Answer(true);
}

void WeeklyPredictionBudget(const Call<Opcodes::GetWeeklyOracleBudget>& call)
{
    // Here the league does come from the request, unlike in the two list handlers, which fix it
    // themselves.
    const CompetitionType league = call.request.competitionType;
    const auto week = PredictionWeekOf(call.world.season, league, call.request.WeekId);
    if (!week)
        return call.Refuse(CannotServe);
    const int correct = CorrectPredictions(call.world, call.User(), league, *week);
    // The budget is worked out anew from the correct predictions on each request, and this handler
    // books nothing to the ledger. No correct prediction gives 0. The week id sent back is built
    // from the resolved week, not copied from the request.
    call.Answer(ReceiveDataSeerBudget{.UserId = call.User().id,
                                      .WeekId = PredictionWeekId(league, *week),
                                      .Budget = std::uint32_t(correct * BudgetPerCorrectPrediction),
                                      .CompetitionType = league});
}

} // namespace

void AddPredictionHandlers(Router& router)
{
    router.Add(ListMenPredictions);
    router.Add(ListWomenPredictions);
    router.Add(SavePredictions);
    router.Add(WeeklyPredictionBudget);
}

} // namespace kestrova::devserver
