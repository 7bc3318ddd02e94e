#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/BudgetRecords.h"

namespace kestrova {

struct DataBuyStoreProduct;

/// The server has refused to count a watched advert.
class AdLimitException : public Error
{
public:
    explicit AdLimitException(int errorCode)
        : Error("The advert was refused with code {0}.", errorCode), ErrorCode(errorCode)
    {}

    int ErrorCode;
};

/// Keeps the user's rewarded-advert counters in step with the server and adds each reward to the budget. It is ready
/// from the week list until a restart or a sign-out, and fails when used outside that.
class AdLimitService : public Service<AdLimitService>
{
public:
    static constexpr int RETRY_LIMIT = 3;
    static constexpr Seconds RetryDelay = 5s;

    AdLimitService();

    /// Starts the first fetch, unless the service is ready.
    void Initialize();
    /// Whoever awaits an answer is cancelled.
    void Dispose();
    bool IsReady() const { return _isReady; }

    /// The last record, or else a fetched one.
    Task<DataUserDue> GetUserAdLimit();
    /// Callers share a fetch that is under way. It fails at the third error answer.
    Task<DataUserDue> FetchUserAdLimit();
    /// Reports one watched advert. Fails with AdLimitException, after which nothing has changed.
    Task<DataUserDue> SetUserAdLimit();
    /// The analytics of one reported watch; `eventValue` says where it was started.
    static void SendAllEventObservers(const QString& eventValue);

private:
    void RequireReady() const;
    void RequestLimits();
    void OnFetchAnswer(const std::optional<DataUserDue>& answer, bool error);
    Task<> RetryOrGiveUp();
    void OnWatchAnswer(const std::optional<DataUserDue>& answer, bool error);
    void OnPurchaseCompleted(const DataBuyStoreProduct& purchase);
    void Store(const DataUserDue& due);
    void FetchInBackground();

    bool _isReady = false;
    /// Owns the handlers while the service is ready.
    std::unique_ptr<QObject> _session;
    std::optional<DataUserDue> _dataUserDue;
    std::optional<CompletionSource<DataUserDue>> _fetch;
    std::optional<CompletionSource<DataUserDue>> _watch;
    int _fetchRetryCount = 0;
    CancellationSource _retry;
};

} // namespace kestrova
