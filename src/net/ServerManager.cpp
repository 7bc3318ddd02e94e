/*
 * Keeps the one connection's bookkeeping between senders, the socket and the handlers. SendFrame()
 * checks a message against the gate and the socket, records what it waits for and writes it;
 * OnReceived() takes the matching records away and posts the frame to the handlers.
 * _pendingOpcodes drives the loading state, with _pendingSince parallel to it, while _unanswered
 * lets a repeated request join one already sent. Callbacks posted to the frame loop run in the
 * order of posting. ConnectToServer() has to finish before ConnectAsync(), which opens the socket
 * on the address set there.
 */
#include "net/ServerManager.h"

#include "core/FrameLoop.h"
#include "core/Log.h"
#include "net/ServerData.h"
#include "net/connection/HandlerRegistry.h"
#include "net/connection/SendGate.h"
#include "net/connection/ServerSocket.h"
#include "protocol/MessageJson.h"

namespace kestrova {

namespace {

bool IsNeverAwaited(Opcodes opcode)
{
    return opcode == Opcodes::OpenPanel || opcode == Opcodes::HealthCheck || opcode == Opcodes::Empty;
}

// The message that answers `opcode`: its own number, except where the server answers under another.
Opcodes AnsweredUnder(Opcodes opcode)
{
    return opcode == Opcodes::HandlePurchase ? Opcodes::RequestJokerReward : opcode;
}

void LogSent(const RequestFrame& frame)
{
    if constexpr (DevelopmentBuild)
        Log::Info("<color=#89CFF0>▲ SENDED Opcode: {0} [{1}] </color> => Content: {2}", frame.opcode,
                  EnumNumber(frame.opcode), RequestJson(frame.opcode, frame.payload));
}

} // namespace

ServerManager::ServerManager()
    : _handlers(std::make_unique<HandlerRegistry>()), _gate(std::make_unique<SendGate>()),
      _socket(std::make_unique<ServerSocket>())
{
    _socket->Opened.Subscribe(this, &ServerManager::OnConnected);
    _socket->Received.Subscribe(this, &ServerManager::OnReceived);
    _socket->Failed.Subscribe(this, &ServerManager::OnError);
    _socket->Lost.Subscribe(this, &ServerManager::OnLost);
}

ServerManager::~ServerManager() = default;

Task<> ServerManager::ConnectToServer()
{
    const Endpoint endpoint = Endpoint::Parse(co_await ServerData::Instance()->GetServerIp());
    // Looked at after the wait for the address, since the connection may have changed meanwhile.
    // Requests on the old connection are ended here without a Disconnected event.
    if (_socket->IsOpen())
        AbandonRequests();
    _socket->Reset(endpoint);
    _gate->Clear();
    Log::Info("Server is connecting to {0}:{1}", endpoint.address.toString(), endpoint.port);
}

void ServerManager::ConnectAsync()
{
    _socket->Open();
}

void ServerManager::Disconnect()
{
    if (!_socket->Close())
        return;
    // OnDisconnected() only posts its events, so listeners see the loading state go off before
    // Disconnected.
    OnDisconnected();
    LoadingStateChanged.Raise(false);
}

void ServerManager::DisconnectAndStopAsync()
{
    Post([] { Disconnected.Raise(); });
    Disconnect();
}

bool ServerManager::ConnectionState() const
{
    return _socket->IsOpen();
}

void ServerManager::SendFrame(const RequestFrame& frame, const SendOptions& options)
{
    if (options.joinAsked && IsAsked(frame))
        return;
    if (!options.force && !_gate->Allows(frame.opcode)) {
        // Each retry goes through all the checks again, so a message that another sender has
        // meanwhile asked for is joined if joinAsked is set.
        if (options.whenAllowed)
            return FrameLoop::Instance()->Post(this, [this, frame, options] { SendFrame(frame, options); });
        // What a stream of answers sets off can meet the gate as often, so the lines are throttled as those of
        // unknown opcodes.
        if (const std::optional<int> held = _refusedByTheGateLog[frame.opcode].Pass())
            Log::Error("Opcode {0} is not allowed to send yet. ({1} more since the last line)", frame.opcode, *held);
        return;
    }
    const std::optional<QByteArray> bytes = frame.ToBytes();
    if (!bytes)
        return Log::Error("Opcode {0} is too long to send: {1} bytes.", frame.opcode, frame.payload.size());

    if (!_socket->IsOpen())
        return Log::Warning("Opcode {0} dropped: there is no connection.", frame.opcode);
    AwaitAnswers(frame.opcode, options);
    // Recorded only once the gate and the connection have let the message through, so joinAsked
    // does not wait on one that was dropped here. A later payload of the same type replaces the
    // earlier.
    if (!IsNeverAwaited(frame.opcode))
        _unanswered[AnsweredUnder(frame.opcode)] = frame.payload;
    _socket->Write(*bytes);
    LogSent(frame);
    _gate->Pass(frame.opcode);
}

Subscription ServerManager::RegisterFrameHandler(Opcodes opcode, const QObject* owner, HandlerForm form,
                                                 FrameHandler handler)
{
    return _handlers->Register(opcode, owner, form, std::move(handler));
}

void ServerManager::SimulatePending(Opcodes opcode)
{
    AddPending(opcode);
    LoadingStateChanged.Raise(true);
}

std::optional<Seconds> ServerManager::AwaitedSince() const
{
    // Kept in the order of sending.
    if (_pendingSince.empty())
        return std::nullopt;
    return _pendingSince.front();
}

void ServerManager::OnConnected()
{
    ClearPending();
    Log::Info("Chat TCP client connected a new session with Id {0}", _socket->Id());
    Post([] { Connected.Raise(); });
    Send<Opcodes::Empty>({.showLoading = false});
}

void ServerManager::OnReceived(const AnswerFrame& frame)
{
    _unanswered.erase(frame.opcode);
    if (const auto awaited = std::ranges::find(_pendingOpcodes, frame.opcode); awaited != _pendingOpcodes.end()) {
        // The same index is removed from both lists, the times first, while awaited still gives
        // the position. One answer removes one entry: from A, B, A an answer to A leaves B, A.
        _pendingSince.erase(_pendingSince.begin() + (awaited - _pendingOpcodes.begin()));
        _pendingOpcodes.erase(awaited);
    }
    if (!IsNamed(frame.opcode)) {
        if (const std::optional<int> held = _unnamedOpcodeLog.Pass())
            Log::Info("Opcode Yok! {0} ({1} more since the last line)", EnumNumber(frame.opcode), *held);
        return;
    }
    // The list is read when the call runs, not now, so a request sent in between keeps the loading
    // state on. It is posted ahead of the dispatch, so handlers run after it.
    Post([this] { LoadingStateChanged.Raise(!_pendingOpcodes.empty()); });
    Post([this, frame] { _handlers->Dispatch(frame); });
}

void ServerManager::OnError(const SocketError& error)
{
    Post([error] { ErrorAction.Raise(error); });
    Log::Error("Chat TCP client caught an error with code {0}", error);
}

void ServerManager::OnLost(bool wasConnected)
{
    // Listeners get these in posting order: loading off, RequestsAbandoned, Disconnected, and last
    // ConnectFailed if the connection never came up.
    Post([] { LoadingStateChanged.Raise(false); });
    OnDisconnected();
    if (!wasConnected)
        Post([] { ConnectFailed.Raise(); });
}

void ServerManager::OnDisconnected()
{
    Log::Warning("Chat TCP client disconnected a session with Id {0}", _socket->Id());
    AbandonRequests();
    Post([] { Disconnected.Raise(); });
}

void ServerManager::AwaitAnswers(Opcodes opcode, const SendOptions& options)
{
    if (!ConnectionState() || !options.showLoading || IsNeverAwaited(opcode))
        return;
    for (const Opcodes extra : options.extraOpcodes)
        AddPending(extra);
    AddPending(AnsweredUnder(opcode));
    Post([] { LoadingStateChanged.Raise(true); });
}

bool ServerManager::IsAsked(const RequestFrame& frame) const
{
    // The same answer type and the same payload count as the same request; one with a different
    // payload is sent on its own.
    const auto asked = _unanswered.find(AnsweredUnder(frame.opcode));
    return asked != _unanswered.end() && asked->second == frame.payload;
}

void ServerManager::AddPending(Opcodes opcode)
{
    _pendingOpcodes.push_back(opcode);
    _pendingSince.push_back(FrameLoop::Instance()->Time());
}

void ServerManager::ClearPending()
{
    _unanswered.clear();
    _pendingOpcodes.clear();
    _pendingSince.clear();
}

void ServerManager::AbandonRequests()
{
    ClearPending();
    // Posted, so that the answers that did arrive are delivered first.
    Post([this] { RequestsAbandoned.Raise(); });
}

void ServerManager::Post(std::function<void()> call)
{
    FrameLoop::Instance()->Post(this, std::move(call));
}

} // namespace kestrova
