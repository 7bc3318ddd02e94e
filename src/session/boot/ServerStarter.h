#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Task.h"
#include "protocol/Catalogue.h"
#include "session/boot/NoConnectionDialog.h"

namespace kestrova {

/// Brings the first connection up and keeps the version gate. Later losses are ConnectionController's business.
class ServerStarter : public QObject
{
public:
    static constexpr Seconds VersionFallbackDelay = 10s;

    /// Starts connecting.
    ServerStarter();

    /// Whether `store` is the newer of two versions such as "2.0.1". One that is malformed makes the answer absent.
    static std::optional<bool> IsNewer(const QString& store, const QString& own);

    /// Once for each game scene.
    static inline Event<> VersionGateOpened;
    /// The client is too old, and stays behind the update dialog.
    static inline Event<> UpdateRequired;

private:
    Task<> ConnectToServerWithData();
    void OnServerCreated();
    void OnFailure();

    Task<> FallBackAfterSilence(CancellationToken token);
    void OnGetGameVersionControl(const std::optional<VersionControlData>& versions, ErrorByte error);
    void CheckVersion(const QString& storeVersion);
    Task<> RequireUpdate();

    NoConnectionDialog _dialog;
    CancellationSource _fallback;
    /// Owns the handlers of one attempt, which end when its connection drops.
    std::unique_ptr<QObject> _attempt;
    bool _hasConnected = false;
    bool _isGateOpen = false;
    bool _isUpdateRequired = false;
};

} // namespace kestrova
