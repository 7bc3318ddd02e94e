#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Guid.h"
#include "core/Task.h"
#include "net/SocketError.h"
#include "net/connection/Endpoint.h"
#include "protocol/Frames.h"

class QTcpSocket;

namespace kestrova {

/// The TCP side of the connection: opens, writes, cuts what arrives into frames and closes. It never blocks.
class ServerSocket : public QObject
{
public:
    /// Frames delivered in one frame of the loop at most; the rest follow in the next.
    static constexpr int FramesPerFrame = 500;

    ~ServerSocket() override;

    /// Closes without a word, and starts anew for `endpoint`.
    void Reset(const Endpoint& endpoint);
    /// Does nothing while open or opening.
    void Open();
    /// Answers whether there was a connection, or an attempt at one. Raises nothing.
    bool Close();
    void Write(const QByteArray& bytes);

    bool IsOpen() const { return _state == State::Open; }
    Guid Id() const { return _id; }

    Event<> Opened;
    Event<AnswerFrame> Received;
    Event<SocketError> Failed;
    /// Closed by the server or the network; with whether it had been open.
    Event<bool> Lost;

private:
    enum class State
    {
        Closed,
        Opening,
        Open
    };

    Task<> ConnectAfterHoldBack(CancellationToken token);
    void OnConnected();
    void OnReadyRead();
    void OnDisconnected();
    /// Cuts and raises frames until the frame's count reaches `limit` or the bytes run out.
    void Deliver(int limit);
    void OnError(QAbstractSocket::SocketError error);
    void Lose();
    void Release();

    std::optional<Endpoint> _endpoint;
    Guid _id;
    State _state = State::Closed;
    QTcpSocket* _tcp = nullptr;
    AnswerFrameCutter _cutter;
    int _deliveredThisFrame = 0;
    Seconds _heldBackUntil{};
    CancellationSource _opening;
};

} // namespace kestrova
