/*
 * Asks the server for the user's advert limits, reports watched adverts and copies each record
 * received into UserBudget. A request creates a completion source, and the handler of the answer
 * stores the record before it completes that source, so whoever awaited it finds the counters up
 * to date. Fetches share one source and are retried after errors, while a report is sent once for
 * each call. Initialize() must have run before any of these requests, and Dispose() ends the
 * session and cancels what is pending.
 */
#include "game/adverts/AdLimitService.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "game/squad/BudgetService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "user/state/UserBudget.h"

namespace kestrova {

namespace {

constexpr int WatchAndWinDue = static_cast<int>(DueConfigTypes::WATCH_AND_WIN);

// Reads the budget and the counters as they stand, so it has to run after Store().
void SendLimitDiffs(int rewardAmount)
{
    KinesisEventsObject& stream = *KinesisEventsObject::Instance();
    stream.SendDiffEvent(
        {.itemAmount = rewardAmount, .reason = "ad_watch", .lastValue = BudgetService::Instance()->GetMaxBudget()});
    for (const auto& [counter, left] : {std::pair("weekly_ad_count", UserBudget::Instance()->CurrentWeeklyAdCount()),
                                        std::pair("daily_ad_count", UserBudget::Instance()->CurrentDailyAdCount())}) {
        stream.SendDiffEvent({.diffType = KinesisEventsObject::DiffTypes::REMOVE,
                              .itemId = counter,
                              .itemAmount = -1,
                              .reason = "ad_watch",
                              .lastValue = left});
    }
}

} // namespace

AdLimitService::AdLimitService()
{
    // The link completes at once: whoever calls it does not wait for the limits.
    EnvironmentVariable::Construction()->links.initializeAdLimits = [this] {
        Initialize();
        return Completed();
    };
    GameManager::ResettingGameServices.Subscribe(this, &AdLimitService::Dispose);
}

void AdLimitService::Initialize()
{
    if (_isReady)
        return;
    // A new receiver for each session. Dispose() deletes it, and the three registrations below go
    // with it, so a later Initialize() does not leave two sets of handlers.
    _session = std::make_unique<QObject>();
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::AdLimitsWatch>(_session.get(),
                                                   std::bind_front(&AdLimitService::OnWatchAnswer, this));
    server.RegisterHandler<Opcodes::AdLimitsGetConfig>(_session.get(),
                                                       std::bind_front(&AdLimitService::OnFetchAnswer, this));
    PurchaseManager::Instance()->OnPurchaseCompletedAction.Subscribe(
        _session.get(), std::bind_front(&AdLimitService::OnPurchaseCompleted, this));
    // Set before the fetch, which would otherwise fail in RequireReady().
    _isReady = true;
    FetchInBackground();
}

void AdLimitService::FetchInBackground()
{
    // Nobody waits for this fetch: when it gives up, the next one asks again.
    SucceedsElseWarns(FetchUserAdLimit(), "The advert limits could not be fetched");
}

void AdLimitService::Dispose()
{
    _isReady = false;
    _session.reset();
    // Ends a pause before a retry, so that no request goes out after the session.
    _retry.Cancel();
    // Each member is emptied before its source is cancelled, so a waiter that resumes at once
    // finds nothing in flight.
    for (auto* pending : {&_fetch, &_watch})
        if (const auto source = std::exchange(*pending, std::nullopt))
            source->SetCancelled();
}

Task<DataUserDue> AdLimitService::GetUserAdLimit()
{
    RequireReady();
    co_return _dataUserDue ? *_dataUserDue : co_await FetchUserAdLimit();
}

Task<DataUserDue> AdLimitService::FetchUserAdLimit()
{
    RequireReady();
    // The first caller sends the request and later ones wait for the same source, which stays set
    // during the retries too.
    if (!_fetch) {
        _fetch.emplace();
        _fetchRetryCount = 0;
        RequestLimits();
    }
    co_return co_await _fetch->GetTask();
}

Task<DataUserDue> AdLimitService::SetUserAdLimit()
{
    RequireReady();
    // Not shared as a fetch is, because each call stands for one more watched advert.
    _watch.emplace();
    ServerManager::Instance()->Send<Opcodes::AdLimitsWatch>(WatchAndWinDue);
    co_return co_await _watch->GetTask();
}

void AdLimitService::SendAllEventObservers(const QString& eventValue)
{
    // The current count is what is left of the week: with a maximum of 500 and 497 left this is 3.
    // It is widened before the subtraction so that the difference cannot overflow an int.
    const qint64 watched =
        qint64(UserBudget::Instance()->MaxWeeklyAdCount()) - UserBudget::Instance()->CurrentWeeklyAdCount();
    EventPublisher::NotifyObservers(EventsConstants::WATCH500_JOIN,
                                    {{EventsConstants::WATCH500_JOIN_TYPE, eventValue}});
    EventPublisher::NotifyObservers(EventsConstants::WATCH500_COUNT, {{"remaining_count", watched}});
    if (UserBudget::Instance()->CurrentWeeklyAdCount() == 1)
        EventPublisher::NotifyObservers(EventsConstants::WATCH500_COMPLETE);
}

void AdLimitService::RequireReady() const
{
    if (!_isReady)
        throw Error("AdLimitService is not initialized yet.");
}

void AdLimitService::RequestLimits()
{
    // Dropped by the send gate, the fetch would stay in flight for good.
    ServerManager::Instance()->Send<Opcodes::AdLimitsGetConfig>(WatchAndWinDue, {.force = true});
}

void AdLimitService::OnFetchAnswer(const std::optional<DataUserDue>& answer, bool error)
{
    if (error) {
        // `_fetch` is left in place, so its waiters stay unaware of an error that a retry makes
        // good.
        RetryOrGiveUp();
        return;
    }
    _fetchRetryCount = 0;
    // An answer without a record counts as a default one: it is stored and handed to the waiters,
    // but no analytics follow.
    Store(answer.value_or(DataUserDue()));
    // Emptied before the result is set, so that a waiter who fetches again starts a new request
    // instead of joining the finished one. Without a waiting fetch the record is stored all the
    // same.
    if (const auto fetch = std::exchange(_fetch, std::nullopt))
        fetch->SetResult(*_dataUserDue);
    if (answer)
        SendLimitDiffs(answer->RewardAmount);
}

Task<> AdLimitService::RetryOrGiveUp()
{
    // With a limit of 3, the first and the second error each lead to a pause of 5 s and a new
    // request, and the third gives up. A success sets the count back to 0.
    if (++_fetchRetryCount < RETRY_LIMIT) {
        // If Dispose() cancels the pause, the await throws and the request below is not sent.
        co_await Delay(RetryDelay, _retry.Renew());
        RequestLimits();
        co_return;
    }
    Log::Error("AdLimitsGetConfig failed {0} times. Giving up.", RETRY_LIMIT);
    _fetchRetryCount = 0;
    if (const auto fetch = std::exchange(_fetch, std::nullopt))
        fetch->SetError(Error("FetchUserAdLimit failed after {0} attempts.", RETRY_LIMIT));
}

void AdLimitService::OnWatchAnswer(const std::optional<DataUserDue>& answer, bool error)
{
    if (!_watch)
        return;
    // Taken before Store(), whose events could lead a subscriber to report again and so replace
    // `_watch`.
    const CompletionSource<DataUserDue> watch = *_watch;
    if (error) {
        // The answer brings a mere flag, so the code is fixed. Leaving before Store() keeps the
        // record, the counters and the budget as they were.
        watch.SetError(AdLimitException(1));
        return;
    }
    const DataUserDue due = answer.value_or(DataUserDue());
    Store(due);
    BudgetService& budget = *BudgetService::Instance();
    // Added before the result is set, so the waiter already sees the raised budget: 100 and a
    // reward of 5 give 105. A fetch stores the same kind of record but adds nothing.
    budget.SetMaxBudget(budget.GetMaxBudget() + due.RewardAmount);
    watch.SetResult(due);
}

void AdLimitService::OnPurchaseCompleted(const DataBuyStoreProduct& purchase)
{
    // Other purchases leave the limits as they are.
    if (PurchaseManager::Instance()->GetProduct(Text(purchase.ProductId)) == ProductRefType::KPass)
        FetchInBackground();
}

void AdLimitService::Store(const DataUserDue& due)
{
    _dataUserDue = due;
    const int leftThisWeek = due.MainCycleCount.value_or(0);
    UserBudget::Instance()->SetRewardAmountWatchWin(due.RewardAmount);
    UserBudget::Instance()->SetMaxWeeklyAdCount(due.MainCycleDue);
    UserBudget::Instance()->SetMaxDailyAdCount(due.CycleDue);
    UserBudget::Instance()->SetDailyAdRemainingTime(due.RemainingTime);
    UserBudget::Instance()->SetWeeklyAdRemainingTime(due.RemainingTimeWeekly);
    UserBudget::Instance()->SetCurrentWeeklyAdCount(leftThisWeek);
    // No more adverts can be left today than this week: 5 for the day and 3 for the week give 3. A
    // missing count is taken as 0.
    UserBudget::Instance()->SetCurrentDailyAdCount(std::min(due.DueCount.value_or(0), leftThisWeek));
    // These two raise events, whose subscribers read the counters.
    UserBudget::Instance()->SetAdWatchBudget(due.EarnedAmount);
    UserBudget::Instance()->SetIsWatchEarnClaimed(false);
}

} // namespace kestrova
