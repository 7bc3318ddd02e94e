#pragma once

#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

/// A web server on loopback that gives one answer to every request, and can hold it back.
class WebStub : public QObject
{
public:
    /// On a port of its own choosing unless one is given, and on another loopback address where one is given.
    explicit WebStub(quint16 port = 0, const QHostAddress& address = QHostAddress::LocalHost)
    {
        _server.listen(address, port);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRead(socket); });
        });
    }

    QString Url(const QString& path) const
    {
        return "http://" + _server.serverAddress().toString() + ':' + QString::number(_server.serverPort()) + path;
    }

    void Release()
    {
        isHolding = false;
        for (QTcpSocket* socket : std::exchange(_held, {})) {
            if (isEndless) {
                SendWithoutEnd(socket);
                continue;
            }
            socket->write(_headSent.remove(socket) ? body.mid(HeadStart) : Head() + body);
            socket->disconnectFromHost();
        }
    }

    bool IsAnyoneWaiting() const
    {
        return std::ranges::any_of(_held, [](auto* socket) { return socket->state() == QTcpSocket::ConnectedState; });
    }

    int status = 200;
    QByteArray body;
    /// More header lines, each ending in CRLF.
    QByteArray headers;
    bool isHolding = false;
    /// An answer of no stated length that goes on for as long as it is read, and never ends.
    bool isEndless = false;
    /// Where one is set, an answer without end sends no more than this many bytes of body and then holds the line
    /// open, so that what its reader has when it stops does not hang on how fast the other threads ran.
    qint64 endlessUpTo = -1;
    /// While it holds, the head and the body's first bytes go out at once.
    bool isSendingHeadFirst = false;
    int requests = 0;
    QByteArray received;

private:
    void OnRead(QTcpSocket* socket)
    {
        received += socket->readAll();
        if (socket->state() != QTcpSocket::ConnectedState)
            return;
        ++requests;
        _held.append(socket);
        if (!isHolding)
            Release();
        else if (isSendingHeadFirst) {
            socket->write(Head() + body.left(HeadStart));
            _headSent.insert(socket);
        }
    }

    static constexpr qsizetype HeadStart = 1024;

    QByteArray Head() const
    {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
               "\r\n";
    }

    void SendWithoutEnd(QTcpSocket* socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        auto* more = new QTimer(socket);
        connect(more, &QTimer::timeout, socket, [this, socket, sent = qint64(0)]() mutable {
            constexpr qint64 Piece = 64 * 1024;
            const qint64 piece = endlessUpTo < 0 ? Piece : std::min(Piece, endlessUpTo - sent);
            if (piece > 0 && socket->isOpen() && socket->bytesToWrite() < (1 << 20))
                sent += std::max<qint64>(socket->write(QByteArray(piece, 'x')), 0);
        });
        more->start(0);
    }

    QTcpServer _server;
    QList<QTcpSocket*> _held;
    QSet<QTcpSocket*> _headSent;
};

} // namespace kestrova
