/*
 * Receives budget answers from the server and turns them into dialogs, a new maximum budget and
 * analytics events. The constructor wires the handlers, and the arrival of the initial data
 * triggers the request for the weekly report. First-week gifts and, unless the player has just
 * asked, partner-card budgets go through the action queue as copied values, while advert rewards
 * show at once. The queued functions return a task that ends with their dialog. Reports read the
 * maximum budget when they are made, so one sent from a queued popup carries the value of that
 * later moment.
 */
#include "screens/budget/BudgetListener.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Log.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "game/squad/BudgetService.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr int FirstWeekPriority = 10;

// The maximum is read from BudgetService at the call, not passed in. The step is 0 except for
// fuel: a TotalPurchase of 3 with a TotalPurchaseBudget of 500 gives amount 500, step 3.
void ReportBudget(qint64 amount, const QString& reason, int step = 0)
{
    KinesisEventsObject::Instance()->SendDiffEvent({.itemAmount = amount,
                                                    .reason = reason,
                                                    .reasonStep = step,
                                                    .lastValue = qint32(BudgetService::Instance()->GetMaxBudget())});
}

Task<> ShowFirstWeekGift(DataBudgetFirstWeek gift)
{
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Firstweeklybudget);
    // Reported here and not on arrival, so a gift still waiting in the queue has not been reported
    // yet.
    ReportBudget(gift.GiftBudget, "first-week-budget");
    return dialog.Closed();
}

// The purchases are reported as they are shown.
NewDialogViRivoEarnedBudgetasas* ShowPartnerCardBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error)
{
    // A failed or empty answer reports nothing but still reaches the dialog call below, which is
    // given the error.
    if (!error && data) {
        if (data->TotalPurchase != 0)
            EventPublisher::NotifyObservers("partner_reward", {{"total_purchase", int(data->TotalPurchase)},
                                                               {"total_budget", qint64(data->TotalPurchaseBudget)}});
        // Tested apart from the purchases: with a TotalPurchase of 2 and a budget of 0,
        // partner_reward goes out and no fuel change does.
        if (data->TotalPurchaseBudget != 0)
            ReportBudget(data->TotalPurchaseBudget, "fuel", data->TotalPurchase);
    }
    return NewDialogViRivoEarnedBudgetasas::ShowEarnedBudget(data, error);
}

Task<> ShowPartnerCardPopup(std::optional<ViRivoEarnedBudget> data, ErrorByte error)
{
    NewDialogViRivoEarnedBudgetasas* dialog = ShowPartnerCardBudget(data, error);
    // Without a dialog there is nothing whose closing could end the task, so a finished one is
    // returned.
    return dialog ? dialog->Closed() : Completed();
}

} // namespace

BudgetListener::BudgetListener()
{
    ServerManager& server = *ServerManager::Instance();
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::GetFirstWeekBudget>(this, &BudgetListener::OnFirstWeekBudget);
    // The answers to the question screens' requests, and what the server sends unasked.
    server.RegisterHandler<Opcodes::AddQuestionAdBudget>(this, &BudgetListener::OnAdvertBudget);
    server.RegisterHandler<Opcodes::AddSurveyAdBudget>(this, &BudgetListener::OnAdvertBudget);
    // A different opcode from GetEarnedPartnerCardBudget, which the budget screen handles while it
    // is shown.
    server.RegisterHandler<Opcodes::InitialGetEarnedPartnerCardBudget>(this, &BudgetListener::OnPartnerCardBudget);
    // Asked at every initial data, and the server may also send it unasked.
    server.RegisterHandler<Opcodes::WeeklyCalculatedRewards>(this, &BudgetListener::OnWeeklyReport);
    GameManager::InitialDataReceivedAction.Subscribe(this, &BudgetListener::OnInitialData);
    // Stores the flag that OnPartnerCardBudget reads to choose between showing at once and
    // queueing.
    PanelPartnerCard::BtnWeeklyFuelPurchaseInquiryClicked.Subscribe(
        this, [](bool asked) { UserProfile::Instance()->AccountDetails().SetPartnerCardCheck(asked); });
}

bool BudgetListener::GetPartnerCardCheck()
{
    return UserProfile::Instance()->AccountDetails().PartnerCardCheck();
}

void BudgetListener::OnInitialData(const ReceiveDataInitial&)
{
    ServerManager::Instance()->Send<Opcodes::WeeklyCalculatedRewards>();
}

// The server has already counted the gift in the budget.
void BudgetListener::OnFirstWeekBudget(const std::optional<DataBudgetFirstWeek>& data, ErrorByte error)
{
    if (error || !data)
        return;
    // The gift is copied into the bound call, since data is only a reference to the answer and the
    // popup runs later.
    ActionQueueService::Instance()->Enqueue(
        {"FirstWeekBudget", this, std::bind(ShowFirstWeekGift, *data), TargetPanel::Home, {}}, FirstWeekPriority);
}

// The answer carries the new maximum: it replaces the budget rather than adding to it.
void BudgetListener::OnAdvertBudget(const std::optional<RewardedAdsData>& data, ErrorByte error)
{
    // An answer with neither error nor data matches none of the branches and shows nothing.
    if (!error && data) {
        // With a maximum of 1000, an EarnedBudget of 250 and a TotalBudget of 1250, the maximum
        // becomes 1250 and the dialog names the 250.
        BudgetService::Instance()->SetMaxBudget(data->TotalBudget);
        // A congratulation, not a notice.
        Dialogs::LookLike(Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"),
                                        Language::GetValue("TXT_DIALOG_FIKSTUR_WEEK_250K",
                                                           FormatPrice(data->EarnedBudget), int(data->RemainingCount))),
                          DialogOkayType::Adswatchdone);
    } else if (error == EnumNumber(AddBudgetErrorCodes::MaxLimitForDayExceded)) {
        // The daily limit has its own dialog, so it is tested before the general error branch,
        // which would otherwise take it.
        Dialogs::Show(DialogOkayType::QuestionQuizNotAds);
    } else if (error) {
        Dialogs::ShowError(Dialogs::RefusalText(EnumName(static_cast<AddBudgetErrorCodes>(*error))));
    }
}

void BudgetListener::OnPartnerCardBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error)
{
    if (GetPartnerCardCheck()) {
        ShowPartnerCardBudget(data, error);
        return;
    }
    // An error is queued like a result, so it too waits for Home.
    ActionQueueService::Instance()->Enqueue(
        {"PartnerCardBudget", this, std::bind(ShowPartnerCardPopup, data, error), TargetPanel::Home, {}},
        Priority::PartnerIntegration);
}

// Only analytics: the budget that last week earned is already in this week's.
void BudgetListener::OnWeeklyReport(const std::optional<DataWeeklyCalculatedRewardsReport>& report, ErrorByte error)
{
    if (error)
        return Log::Warning("Error fetching weekly calculated rewards: {0}", *error);
    if (!report)
        return;
    const std::pair<std::uint32_t, const char*> sources[] = {{report->FanLeague, "fan-league"},
                                                             {report->Oracle, "men-oracle"},
                                                             {report->PartnerCardBudget, "fuel-card-integration"}};
    // Sources that earned nothing are left out: 300 from the fan league, 0 from the oracle and 50
    // from the card send two changes, both with step 0.
    for (const auto& [amount, reason] : sources)
        if (amount != 0)
            ReportBudget(amount, reason);
}

} // namespace kestrova
