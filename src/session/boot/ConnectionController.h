#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Task.h"
#include "session/boot/NoConnectionDialog.h"

namespace kestrova {

struct ReceiveDataInitial;

/// Checks the connection's health from the first connect on. A loss ends in a dialog that restarts the game; there is
/// no silent reconnect. An awaited answer that does not come within the health check's time-out counts as a loss too,
/// since the player has no way past the loading overlay that waits for it.
class ConnectionController : public QObject
{
public:
    ConnectionController();

private:
    void TakeDurations(const ReceiveDataInitial& data);
    Task<> StartPeriodicHealthCheck();
    Task<> StartHealthCheck(CancellationToken token);
    Task<> WatchAwaitedAnswers();
    void OnConnectionLost();

    Seconds _healthCheckInterval = 15s;
    Seconds _connectionTimeout = 10s;
    CompletionSource<> _answer;
    CancellationSource _healthLoop;
    CancellationSource _answerWatch;
    NoConnectionDialog _dialog;
    bool _hasConnected = false;
};

} // namespace kestrova
