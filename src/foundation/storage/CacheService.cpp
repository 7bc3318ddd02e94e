#include "foundation/storage/CacheService.h"

#include "core/Log.h"
#include "core/OutsideWork.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace kestrova {

namespace {

// Qt's own JSON would sort the members and write 3.0 as the integer 3.
using CacheJson = nlohmann::ordered_json;

QString CacheFile()
{
    return DataFolder::File("cache.json");
}

/// Far more than its few entries take; a larger file is taken for damaged.
constexpr qint64 LargestCacheFile = 4 * 1024 * 1024;

CacheJson ToCacheJson(const CacheService::Value& value)
{
    return std::visit(
        []<class Kind>(const Kind& held) {
            if constexpr (std::is_same_v<Kind, QString>)
                return CacheJson(held.toStdString());
            else
                return CacheJson(held);
        },
        value);
}

CacheService::Value FromCacheJson(const CacheJson& json)
{
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<qint64>();
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    return nullptr;
}

/// An object, or null.
CacheJson ReadCacheFile(const QString& path)
{
    CacheJson content = CacheJson::parse(Files::ReadStored(path, LargestCacheFile).toStdString(), nullptr, false);
    if (!content.is_object() && !content.is_null())
        throw Error("{0} is no JSON object", path);
    return content;
}

} // namespace

CacheService::CacheService() : _cache(std::make_unique<CacheJson>(CacheJson::object())) {}

CacheService::~CacheService() = default;

Task<> CacheService::AddToCacheAsync(const QString& userId, const QString& key, Value value)
{
    return Instance()->Add(userId + key, std::move(value));
}

Task<> CacheService::Add(QString key, Value value)
{
    const CompletionSource<> ended;
    co_await TakeTurn(ended.GetTask());
    co_await LoadCacheFromDiskAsync();
    (*_cache)[key.toStdString()] = ToCacheJson(value);
    co_await SaveCacheToDiskAsync();
    ended.SetResult();
}

Task<CacheService::Value> CacheService::Get(QString key)
{
    const CompletionSource<> ended;
    co_await TakeTurn(ended.GetTask());
    co_await LoadCacheFromDiskAsync();
    cacheLoaded.Raise();
    const Value value = FromCacheJson(_cache->value(key.toStdString(), CacheJson()));
    ended.SetResult();
    co_return value;
}

Task<> CacheService::TakeTurn(Task<> ended)
{
    try {
        co_await std::exchange(_lastOperation, std::move(ended));
    } catch (const OperationCanceled&) {
        // The one before failed, and so never said that it had ended.
    }
}

Task<> CacheService::LoadCacheFromDiskAsync()
{
    // After a failed save the map is newer than the file.
    if (_hasUnsavedEntries)
        co_return;
    if (!Files::IsThere(CacheFile()))
        co_return Log::Info("No cache file found, starting fresh.");
    try {
        CacheJson content = co_await RunOffThread([path = CacheFile()] { return ReadCacheFile(path); });
        if (!content.is_null())
            *_cache = std::move(content);
        Log::Info("Cache loaded from disk.");
    } catch (const Error& error) {
        Log::Error("Failed to load cache from disk: {0}", error);
    }
}

Task<> CacheService::SaveCacheToDiskAsync()
{
    const QByteArray text = QByteArray::fromStdString(_cache->dump());
    _hasUnsavedEntries = true;
    try {
        co_await RunOffThread([path = CacheFile(), text] { Files::Replace(path, text); });
        _hasUnsavedEntries = false;
        Log::Info("Data is :  {0}", text);
        Log::Info("Cache saved to {0}", CacheFile());
    } catch (const Error& error) {
        // A full or read-only folder likewise: the entry stays in the map, and the next save tries again.
        Log::Error("Failed to save cache to disk: {0}", error);
    }
    cacheSaved.Raise();
}

} // namespace kestrova
