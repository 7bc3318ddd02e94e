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
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRead(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
            }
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
            if (!answer.isEmpty()) {
                socket->write(answer);
                socket->disconnectFromHost();
                continue;
            }
            if (isEndless) {
                SendWithoutEnd(socket);
                continue;
            }
            socket->write(_headSent.remove(socket) ? body.mid(HeadStart) : Head() + body);
            socket->disconnectFromHost();
        }
    }

    /// The bytes of the head of its answer, which count as those of the body do.
    qsizetype HeadSize() const { return Head().size(); }

    bool IsAnyoneWaiting() const
    {
        return std::ranges::any_of(_held, [](auto* socket) { return socket->state() == QTcpSocket::ConnectedState; });
    }

    int status = 200;
    QByteArray body;
    /// More header lines, each ending in CRLF.
    QByteArray headers;
    bool isHolding = false;
    /// Where one is set, the answer as it stands, head and framing included, in place of the head and the body.
    QByteArray answer;
    /// An answer of no stated length that goes on for as long as it is read, and never ends: this head, and then this
    /// piece over and over, so that what never ends may be a line of the head or the framing of the body.
    bool isEndless = false;
    QByteArray endlessHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    QByteArray endlessPiece = "x";
    /// Where one is set, an answer without end sends no more than this many bytes of body and then holds the line
    /// open, so that what its reader has when it stops does not hang on how fast the other threads ran.
    qint64 endlessUpTo = -1;
    /// While it holds, the head and the body's first HeadStart bytes go out at once.
    bool isSendingHeadFirst = false;
    static constexpr qsizetype HeadStart = 1024;
    int requests = 0;
    QByteArray received;
    /// What the answers without end have sent, and the connections that their reader closed.
    qint64 sent = 0;
    int closed = 0;

private:
    void OnRead(QTcpSocket* socket)
    {
        const QByteArray bytes = socket->readAll();
        received += bytes;
        // A reader that closes its end is no request.
        if (bytes.isEmpty() || socket->state() != QTcpSocket::ConnectedState)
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

    QByteArray Head() const
    {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
               "\r\n";
    }

    void SendWithoutEnd(QTcpSocket* socket)
    {
        socket->write(endlessHead);
        QByteArray pieces = endlessPiece.repeated(std::max<qsizetype>(1, 64 * 1024 / endlessPiece.size()));
        auto* more = new QTimer(socket);
        connect(more, &QTimer::timeout, socket, [this, socket, pieces, sent = qint64(0)]() mutable {
            const qint64 piece = endlessUpTo < 0 ? pieces.size() : std::min(pieces.size(), endlessUpTo - sent);
            if (piece > 0 && socket->state() == QTcpSocket::ConnectedState && socket->bytesToWrite() < (1 << 20)) {
                const qint64 written = std::max<qint64>(socket->write(pieces.left(piece)), 0);
                sent += written;
                this->sent += written;
            }
        });
        more->start(0);
    }

    QTcpServer _server;
    QList<QTcpSocket*> _held;
    QSet<QTcpSocket*> _headSent;
};

} // namespace kestrova
