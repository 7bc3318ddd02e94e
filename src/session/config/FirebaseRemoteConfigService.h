#pragma once

#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"

#include <QJsonValue>

namespace kestrova {

/// Cached: the fetch was throttled, and the values of an earlier one are in use.
KESTROVA_ENUM(RemoteConfigStatus, None = 0, Cached = 1, Fetched = 2)

namespace RemoteConfigKeys {
inline constexpr auto StoreButtons = "store_button_config";
inline constexpr auto PlayerSuggestion = "player_suggestion";
inline constexpr auto SquadSaveButton = "squad_save_button";
inline constexpr auto RamadanEvent = "ramadan_event_config";
} // namespace RemoteConfigKeys

/// Fetches the remote configuration once per run and serves its values by key.
class FirebaseRemoteConfigService : public Service<FirebaseRemoteConfigService>
{
public:
    using Status = RemoteConfigStatus;

    static constexpr int RETRY_COUNT = 3;
    static constexpr Seconds TIME_OUT = 30s;

    /// Returns at once after a start that succeeded. It never fails.
    Task<> InitAsync();
    bool IsReady() const { return _isReady; }
    Status CurrentStatus() const { return _status; }

    /// The value of `key`, if it has one. Fails while the status is None, and on a value that is no JSON.
    std::optional<QJsonValue> TryGetConfig(const QString& key) const;
    /// A switch of the interface. A local preference of the same name decides; without any value it is on.
    static bool IsSwitchOn(const QString& key);

    /// The status has changed to Cached or Fetched.
    Event<> OnConfigSet;
    /// A start waits for this. The push-messaging set-up, which starts the family of services, fills it in.
    std::function<bool()> isServiceFamilyReady = [] { return true; };

private:
    Task<> Fetch();
    void SetStatus(Status status);

    Status _status = Status::None;
    bool _isReady = false;
};

} // namespace kestrova
