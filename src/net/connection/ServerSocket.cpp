#include "net/connection/ServerSocket.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"

#include <QMetaEnum>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <limits>

namespace kestrova {

namespace {

/// Gives the server time to end the old session before the next one begins.
constexpr Seconds ReconnectHoldBack = 1s;

/// What is held from the network at once. Beyond it the socket stops reading, and the server is slowed by the network
/// itself, so that a flood of frames cannot pile up in memory.
constexpr qint64 ReadBufferSize = 256 * 1024;
/// Bytes taken into the cutter at a time; more once its frames are out.
constexpr qint64 ReadChunkSize = 64 * 1024;

bool IsOrdinaryEnd(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::ConnectionRefusedError || error == QAbstractSocket::RemoteHostClosedError;
}

} // namespace

ServerSocket::~ServerSocket()
{
    if (_tcp)
        _tcp->disconnect(this);
}

void ServerSocket::Reset(const Endpoint& endpoint)
{
    Release();
    _endpoint = endpoint;
    _id = Guid::NewGuid();
}

void ServerSocket::Open()
{
    if (_state != State::Closed)
        return;
    _state = State::Opening;
    if (_endpoint) {
        ConnectAfterHoldBack(_opening.Renew());
    } else {
        Log::Error("[ServerManager] There is no address to connect to.");
        Lose();
    }
}

bool ServerSocket::Close()
{
    if (_state == State::Closed)
        return false;
    Release();
    _heldBackUntil = FrameLoop::Instance()->RealTime() + ReconnectHoldBack;
    return true;
}

void ServerSocket::Write(const QByteArray& bytes)
{
    if (!IsOpen())
        return;
    _tcp->write(bytes);
    _tcp->flush();
}

Task<> ServerSocket::ConnectAfterHoldBack(CancellationToken token)
{
    if (const Seconds rest = _heldBackUntil - FrameLoop::Instance()->RealTime(); rest > 0s)
        co_await DelayRealTime(rest, token);

    _tcp = new QTcpSocket(this);
    _tcp->setProxy(QNetworkProxy::NoProxy);
    _tcp->setReadBufferSize(ReadBufferSize);
    connect(_tcp, &QTcpSocket::connected, this, &ServerSocket::OnConnected);
    connect(_tcp, &QTcpSocket::readyRead, this, &ServerSocket::OnReadyRead);
    connect(_tcp, &QTcpSocket::errorOccurred, this, &ServerSocket::OnError);
    connect(_tcp, &QTcpSocket::disconnected, this, &ServerSocket::OnDisconnected);
    _tcp->connectToHost(_endpoint->address, _endpoint->port);
}

void ServerSocket::OnConnected()
{
    _tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _state = State::Open;
    Opened.Raise();
}

void ServerSocket::OnReadyRead()
{
    Deliver(FramesPerFrame);
}

void ServerSocket::OnDisconnected()
{
    // What the server sent before it closed is all there is: it comes out in full.
    Deliver(std::numeric_limits<int>::max());
    Lose();
}

void ServerSocket::Deliver(int limit)
{
    while (IsOpen() && _deliveredThisFrame < limit) {
        if (const std::optional<AnswerFrame> frame = _cutter.Next()) {
            // The rest waits in the socket for the next frame, and so does the server once it is full.
            if (_deliveredThisFrame++ == 0)
                FrameLoop::Instance()->Post(this, [this] {
                    _deliveredThisFrame = 0;
                    OnReadyRead();
                });
            Received.Raise(*frame);
        } else if (_cutter.IsBroken()) {
            Log::Error("[ServerManager] A frame is shorter than its header; closing the connection.");
            return Lose();
        } else if (_tcp->bytesAvailable() > 0) {
            _cutter.Append(_tcp->read(ReadChunkSize));
        } else {
            return;
        }
    }
}

void ServerSocket::OnError(QAbstractSocket::SocketError error)
{
    if (!IsOrdinaryEnd(error))
        Failed.Raise({error, QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)});
    OnDisconnected();
}

void ServerSocket::Lose()
{
    const bool wasOpen = IsOpen();
    if (Close())
        Lost.Raise(wasOpen);
}

void ServerSocket::Release()
{
    _state = State::Closed;
    _opening.Cancel();
    _cutter.Clear();
    if (QTcpSocket* tcp = std::exchange(_tcp, nullptr)) {
        tcp->disconnect(this);
        tcp->flush();
        tcp->abort();
        tcp->deleteLater();
    }
}

} // namespace kestrova
