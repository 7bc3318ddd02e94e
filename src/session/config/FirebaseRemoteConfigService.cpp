/*
 * Loads the remote configuration through the platform's source, with up to three attempts, and
 * turns its texts into JSON values on request. InitAsync drives Fetch, which moves the status on
 * from None; until then TryGetConfig throws, while IsSwitchOn falls back to on. Listeners hear of
 * a change of status through SetStatus.
 */
#include "session/config/FirebaseRemoteConfigService.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/RemoteConfigSource.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kestrova {

namespace {

constexpr RemoteConfigSource::FetchSettings FetchSettings{
    .timeout = 10s, .minimumInterval = DevelopmentBuild ? 0h : 1h, .cacheExpiration = DevelopmentBuild ? 0min : 15min};

QJsonValue ParseValue(const QString& text)
{
    // Qt reads only objects and arrays at the top level.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    // "5" becomes "[5]" and yields one element. Broken JSON yields an empty array and "1,2" yields
    // two elements, so both are refused.
    if (wrapped.size() != 1)
        throw Error("The remote config value is no JSON: {0}", text);
    return wrapped.first();
}

} // namespace

Task<> FirebaseRemoteConfigService::InitAsync()
{
    if (_isReady)
        co_return;
    co_await WaitUntil(this, [this] { return isServiceFamilyReady(); });

    // The attempts follow one another without a pause. When the last one fails, the method returns
    // normally, and a later call starts over.
    for (int attempt = 1; attempt <= RETRY_COUNT; ++attempt) {
        try {
            co_await Fetch();
            Log::Info("[FirebaseRemoteConfigService]: Initialization completed");
            _isReady = true;
            co_return;
        } catch (const Error& error) {
            Log::Error("[FirebaseRemoteConfigService]: Initialization failed. Attempts: ({0}/{1})\n{2}", attempt,
                       RETRY_COUNT, error);
        }
    }
    Log::Error("[FirebaseRemoteConfigService]: Initialization failed after {0} retry.", RETRY_COUNT);
    _isReady = false;
}

std::optional<QJsonValue> FirebaseRemoteConfigService::TryGetConfig(const QString& key) const
{
    if (_status == Status::None)
        throw Error("Remote configs not initialized!");
    const QString text = RemoteConfigSource::Instance()->ActiveValues().value(key);
    // An unknown key gives an empty text too, so the two cases are not told apart.
    if (text.isEmpty()) {
        Log::Error("[FirebaseRemoteConfigService]: Remote config not found: {0}", key);
        return std::nullopt;
    }
    Log::Info("[FirebaseRemoteConfigService]: Remote config found: {0} - {1}", key, text);
    return ParseValue(text);
}

bool FirebaseRemoteConfigService::IsSwitchOn(const QString& key)
{
    // Only a stored 1 means on; any other number switches off, whatever the remote value says.
    if (LocalPrefs::TryGet(key))
        return LocalPrefs::GetInt(key) == 1;
    bool isOn = true;
    if (Instance()->_status != Status::None)
        Guarded([&] { isOn = Instance()->TryGetConfig(key).value_or(true).toBool(true); });
    return isOn;
}

Task<> FirebaseRemoteConfigService::Fetch()
{
    RemoteConfigSource& source = *RemoteConfigSource::Instance();
    const ConfigFetchOutcome outcome = co_await WithTimeout(source.Fetch(FetchSettings), TIME_OUT);
    // A throttled fetch brought nothing new, so there is nothing to activate and the values
    // already active stay in use.
    if (outcome == ConfigFetchOutcome::Throttled) {
        SetStatus(Status::Cached);
        Log::Error("[FirebaseRemoteConfigService]: Remote configs fetch throttled");
    } else if (outcome == ConfigFetchOutcome::Success) {
        // Activation comes before the status, so that listeners of OnConfigSet already read the
        // new values.
        co_await WithTimeout(source.Activate(), TIME_OUT);
        SetStatus(Status::Fetched);
    } else {
        // The throw is what makes InitAsync try again.
        throw Error("Failed to fetch remote configs {0}", outcome);
    }
    Log::Info("[FirebaseRemoteConfigService]: Remote configs initialized: {0}", _status);
}

void FirebaseRemoteConfigService::SetStatus(Status status)
{
    if (std::exchange(_status, status) != status)
        OnConfigSet.Raise();
}

} // namespace kestrova
