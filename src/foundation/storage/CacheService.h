#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"

#include <nlohmann/json_fwd.hpp>

namespace kestrova {

/// Small values of each user that outlast a run and are no settings. They share one file, which every operation
/// reads anew; operations run one after another, in the order of their calls.
class CacheService : public Service<CacheService>
{
public:
    using Value = std::variant<std::nullptr_t, bool, qint64, double, QString>;

    CacheService();
    ~CacheService() override;

    static Task<> AddToCacheAsync(const QString& userId, const QString& key, Value value);

    /// T is one of the kinds of Value. An entry that is absent or of another kind gives T's default.
    template <class T>
    static Task<T> GetFromCacheAsync(QString userId, QString key)
    {
        const Value value = co_await Instance()->Get(userId + key);
        co_return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
    }

    static inline Event<> cacheSaved;
    static inline Event<> cacheLoaded;

private:
    Task<> Add(QString key, Value value);
    Task<Value> Get(QString key);
    /// Completes when the operations before this one have ended; the next waits for `ended`.
    Task<> TakeTurn(Task<> ended);
    Task<> LoadCacheFromDiskAsync();
    Task<> SaveCacheToDiskAsync();

    std::unique_ptr<nlohmann::ordered_json> _cache;
    bool _hasUnsavedEntries = false;
    Task<> _lastOperation = Completed();
};

} // namespace kestrova
