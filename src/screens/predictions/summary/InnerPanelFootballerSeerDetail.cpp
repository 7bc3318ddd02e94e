/*
 * Fills the weekly summary from the server's answers and lets the user claim the women's league
 * budget. The league comes from two places: titles and analytics follow the prediction screen as
 * it stands when an answer arrives, while the claim button follows the Data given to Init. A claim
 * runs from the button through Claim and OnClaimed back to Init, which sets the button's
 * visibility anew.
 */
#include "screens/predictions/summary/InnerPanelFootballerSeerDetail.h"

#include "analytics/EventPublisher.h"
#include "core/Culture.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "game/budget/WomenLeagueClaim.h"
#include "net/ServerFetchHelper.h"
#include "screens/predictions/PanelSeer.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

// Without a prediction screen the answer is the men's league.
bool ScreenShowsMen()
{
    const PanelSeer* screen = PanelSeer::Instance();
    return !screen || screen->IsSendManLeagueRequest();
}

void ReportLeague(const char* men, const char* women)
{
    // Checked first because ScreenShowsMen answers men for a missing screen, which would send an
    // event for a league nobody is looking at.
    if (!PanelSeer::Instance())
        return;
    EventPublisher::NotifyObservers(ScreenShowsMen() ? men : women,
                                    {{"TeamId", UserIdentity::Instance()->UserId().ToString()}});
}

} // namespace

void InnerPanelFootballerSeerDetail::Registration()
{
    InnerPanel::Registration();
    ServerManager& server = *ServerManager::Instance();
    // The answers to the prediction screen's requests, which this summary shows.
    server.RegisterHandler<Opcodes::OracleListEstimations>(this, &InnerPanelFootballerSeerDetail::OnList);
    // Both leagues share one handler that is not told the opcode, so OnList learns the league from
    // the screen.
    server.RegisterHandler<Opcodes::WomenLeagueOracleListEstimations>(this, &InnerPanelFootballerSeerDetail::OnList);
    server.RegisterHandler<Opcodes::GetWeeklyOracleBudget>(this, &InnerPanelFootballerSeerDetail::OnBudget);
    btnClaim->Clicked.Subscribe(this, &InnerPanelFootballerSeerDetail::Claim);
}

Task<> InnerPanelFootballerSeerDetail::Claim()
{
    // Data starts out as the men's league, so a tap before Init sends nothing either.
    if (_data.IsManLeague)
        co_return;
    SFXManager::ButtonClickSoundAction();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::ClaimWLOracleBudget>();
    OnClaimed(answer.data, answer.error);
}

void InnerPanelFootballerSeerDetail::Init(const Data& data)
{
    _data = data;
    // Only a claimed state of true hides the button on the women's league.
    btnClaim->setVisible(!data.IsManLeague && UserBudget::Instance()->IsUserClaimedWLBudget() != true);
}

void InnerPanelFootballerSeerDetail::ShowTitle()
{
    txtTitleBudget->SetTextKey(ScreenShowsMen() ? "TXT_INNER_PANEL_FOOTBALLER_SEER_EARNED_BUDGET_TITLE"
                                                : "TXT_INNER_PANEL_WOMAN_SEER_EARNED_BUDGET_TITLE");
}

void InnerPanelFootballerSeerDetail::OnList(const std::optional<DataOracleEstimationResponse>& answer,
                                            std::optional<std::uint8_t> error)
{
    if (error || !answer) {
        if (PanelSeer::Instance())
            ShowTitle();
        ReportLeague("Men'sFootballerOracleNotSaved", "Woman'sFootballerOracleNotSaved");
        txtSuccessfulPredictionCount->SetText("0");
        return;
    }
    ReportLeague("Men'sFootballerOracleSaved", "Woman'sFootballerOracleSaved");
    const auto& matches = Items(answer->MatchDetails);
    const int total = int(matches.size());
    // Wrong and undecided predictions both stay out of this count but remain in the total.
    const int correct = int(std::ranges::count_if(
        matches, [](const DataOracleMatchEstimationDetails& match) { return match.isPredictionCorrect == true; }));
    txtSuccessfulPredictionCount->SetText(QString::number(correct));
    // Multiplying before the whole-number division keeps the rate: 3 right of 7 gives 300 / 7 =
    // 42, while 3 / 7 would already be 0. An empty list gives 0 instead of dividing by zero.
    txtOverallForecastSuccessCount->SetText(Culture::Percent(Culture::Number(total > 0 ? correct * 100 / total : 0)));
    txtTotalNumber->SetText(QString::number(total));
}

void InnerPanelFootballerSeerDetail::OnBudget(const std::optional<ReceiveDataSeerBudget>& budget,
                                              std::optional<std::uint8_t> error)
{
    if (error)
        return;
    ShowTitle();
    // A missing record counts as a budget of 0, whereas an error leaves the label as it was.
    txtEarnedBudgetCount->SetText(budget ? FormatPrice(budget->Budget) : QString("0"));
}

void InnerPanelFootballerSeerDetail::OnClaimed(const std::optional<std::uint32_t>& amount,
                                               std::optional<std::uint8_t> error)
{
    // The data is the same as before; Init runs again so that the button is checked against the
    // claimed state.
    if (AnswerWomenLeagueClaim(amount, error))
        Init(_data);
}

} // namespace kestrova
