/*
 * Pings the server in a loop from each connect on and, beside it, times the answers that hold up
 * the loading state. Missed time-outs, socket errors and failed connects all meet in
 * OnConnectionLost, which closes the curtain, disconnects and shows the dialog whose retry
 * restarts the game. Each loop draws its token from a source of its own, so renewing that source
 * ends the loop's earlier run.
 */
#include "session/boot/ConnectionController.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "foundation/views/UIManager.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"

namespace kestrova {

ConnectionController::ConnectionController()
{
    GameManager::InitialDataReceivedAction.Subscribe(this, &ConnectionController::TakeDurations);
    ServerManager::Instance()->RegisterHandler<Opcodes::HealthCheck>(this, [this] { _answer.SetResult(); });
    ServerManager::Connected.Subscribe(this, [this] {
        _hasConnected = true;
        StartPeriodicHealthCheck();
    });
    ServerManager::LoadingStateChanged.Subscribe(this, [this](bool loading) {
        if (loading)
            WatchAwaitedAnswers();
    });
    ServerManager::ConnectFailed.Subscribe(this, &ConnectionController::OnConnectionLost);
    ServerManager::ErrorAction.Subscribe(this, [this](const SocketError& error) {
        Log::Error("Socket Error {0}", error);
        OnConnectionLost();
    });

    _dialog.Retry.Subscribe(this, &GameManager::RestartGame);
    // A restart that something else began, such as a link, answers the dialog as well.
    GameManager::GameRestartAction.Subscribe(this, [this] { _dialog.Close(); });
}

void ConnectionController::TakeDurations(const ReceiveDataInitial& data)
{
    // Zero or a negative number keeps the value in use, at first 15 s between checks and 10 s of
    // waiting, so the loop is not left without a pause.
    if (data.healthCheckInterval > 0)
        _healthCheckInterval = Seconds(data.healthCheckInterval);
    if (data.serverConnectionDelay > 0)
        _connectionTimeout = Seconds(data.serverConnectionDelay);
}

Task<> ConnectionController::StartPeriodicHealthCheck()
{
    const CancellationToken token = _healthLoop.Renew();
    try {
        for (;;) {
            // StartHealthCheck swallows its own cancellation, so a cancelled loop ends at the
            // Delay below, which holds the same token.
            co_await StartHealthCheck(token);
            co_await Delay(_healthCheckInterval, token);
        }
    } catch (const OperationCanceled&) {
        Log::Warning("Periodic Health Check Canceled");
    }
}

Task<> ConnectionController::StartHealthCheck(CancellationToken token)
{
    // Every ping needs a fresh source, as one already completed by the last answer would end the
    // new wait at once.
    _answer = {};
    ServerManager::Instance()->Send<Opcodes::HealthCheck>({.showLoading = false});
    try {
        co_await WithTimeout(WithCancellation(_answer.GetTask(), token), _connectionTimeout);
    } catch (const OperationCanceled&) {
        Log::Warning("Canceled Health Check With Response");
    } catch (const TimeoutError& timeout) {
        Log::Warning("HealthCheck timeout: {0}", timeout);
        OnConnectionLost();
    }
}

Task<> ConnectionController::WatchAwaitedAnswers()
{
    const CancellationToken token = _answerWatch.Renew();
    const ServerManager& server = *ServerManager::Instance();
    try {
        // The start time is read again after each wait, since the awaited answer may have come and
        // a later one be due. With a time-out of 10 s, a wait begun at 100 s and seen at 104 s
        // leaves 6 s. At 110 s the same start means a loss, while a start at 107 s gives 7 s more.
        while (const std::optional<Seconds> since = server.AwaitedSince()) {
            const Seconds left = *since + _connectionTimeout - FrameLoop::Instance()->Time();
            if (left <= 0s) {
                Log::Warning("No answer to opcode {0} within the time-out: the connection counts as lost.",
                             server.PendingOpcodes().front());
                OnConnectionLost();
                co_return;
            }
            co_await Delay(left, token);
        }
    } catch (const OperationCanceled&) {
    }
}

void ConnectionController::OnConnectionLost()
{
    // Until the first connect, ServerStarter answers these same events with a dialog of its own.
    if (!_hasConnected)
        return;
    TransitionPanelHandler::Instance()->Activate();
    ServerManager::Instance()->Disconnect();
    UIManager::ClearWebViews();
    _healthLoop.Cancel();
    _dialog.Show();
}

} // namespace kestrova
