/*
 * Answers HTTP on loopback sockets and can also answer slowly, without end or with extra headers.
 * handleRequest gets a WebAnswer from Serve, then picks the way to send it, first by the port that
 * the request came to and then by the answer's own flags. Open has to come before OpenHosts, which
 * reuses the port that Open stored. OpenSlowPorts records its sockets in _slowPorts, the list by
 * which handleRequest knows them.
 */
#include "devserver/web/WebServer.h"

#include "devserver/web/Controls.h"
#include "devserver/web/WebServices.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova::devserver {

// Counts from the second loopback address, as the first belongs to the normal port: host 0 ends in
// .2, host 1 in .3.
QHostAddress WebServer::SlowHost(int host)
{
    return QHostAddress(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + 1 + quint32(host));
}

bool WebServer::Open(std::uint16_t port)
{
    auto socket = std::make_unique<QTcpServer>();
    if (!socket->listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the socket, because for port 0 the system chooses the number.
    _port = socket->serverPort();
    bind(socket.release());
    return true;
}

// The count includes the first host, which Open serves: OpenHosts(3) adds two addresses, and a
// second OpenHosts(3) adds none. _hosts grows only after a successful bind, so after a throw a
// later call resumes at the address that failed.
void WebServer::OpenHosts(int count)
{
    for (; _hosts < count; ++_hosts) {
        auto socket = std::make_unique<QTcpServer>();
        const QHostAddress host(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + quint32(_hosts));
        if (!socket->listen(host, _port))
            throw std::runtime_error("cannot listen on " + host.toString().toStdString());
        bind(socket.release());
    }
}

// Ports from earlier calls are used again before new ones are opened, each at most once per call.
// With count 4 and hosts 2 the result alternates between the two hosts. hosts must be at least 1,
// as it is a divisor. The rate is shared, so it also changes for slow ports that are already open.
std::vector<std::pair<QString, std::uint16_t>> WebServer::OpenSlowPorts(int count, int hosts, int rate)
{
    _slowRate = rate;
    std::vector<std::pair<QString, std::uint16_t>> opened;
    for (int index = 0; index < count; ++index) {
        const QString host = SlowHost(index % hosts).toString();
        const auto open = std::ranges::find_if(_slowPorts, [&](const auto& slow) {
            return slow.first == host && std::ranges::find(opened, slow) == opened.end();
        });
        if (open != _slowPorts.end()) {
            opened.push_back(*open);
            continue;
        }
        auto socket = std::make_unique<QTcpServer>();
        if (!socket->listen(QHostAddress(host)))
            throw std::runtime_error("cannot listen on another port");
        opened.push_back(_slowPorts.emplace_back(host, socket->serverPort()));
        bind(socket.release());
    }
    return opened;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const bool isPost = request.method() == QHttpServerRequest::Method::Post;
    WebAnswer answer;
    try {
        // Any method other than POST is passed on as GET. The local address tells which of the
        // loopback hosts the client connected to.
        answer =
            Serve({isPost ? "POST" : "GET", request.url().path(), request.body(), socket->localAddress().toString()},
                  request.query());
    } catch (const std::exception& error) {
        // What Serve throws for a bad request ends here, and its message becomes the body of a
        // 400.
        answer = {400, QByteArray(error.what()) + '\n'};
    }
    // Sends small writes at once instead of gathering them, which the byte-by-byte answers depend
    // on.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A slow port overrides the answer's isEndless, encoding and setsCookies. Serve has run by
    // then, so the request is remembered even if the endless piece takes the place of its answer.
    if (std::ranges::find(_slowPorts, std::pair(socket->localAddress().toString(), socket->localPort())) !=
        _slowPorts.end())
        _endlessPiece.isEmpty() ? SendSlowly(socket, answer) : SendHeadWithoutEnd(socket);
    else if (answer.isEndless)
        SendWithoutEnd(socket, answer);
    else if (!answer.encoding.isEmpty() || answer.setsCookies)
        SendWithHeaders(request, socket, answer);
    else
        makeResponder(request, socket).write(answer.body, answer.type, QHttpServerResponder::StatusCode(answer.status));
    return true;
}

void WebServer::SendWithoutEnd(QTcpSocket* socket, const WebAnswer& answer)
{
    constexpr qint64 Queued = 1 << 20;
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " OK\r\nContent-Type: " + answer.type +
                  "\r\nConnection: close\r\n\r\n");
    // The timer is the socket's child, so it stops when the socket is deleted. The limit of 1 MiB
    // waiting to be written keeps memory bounded when the client reads slowly.
    auto* more = new QTimer(socket);
    connect(more, &QTimer::timeout, socket, [socket, body = answer.body] {
        if (socket->bytesToWrite() < Queued)
            socket->write(body);
    });
    more->start(1);
}

void WebServer::SendSlowly(QTcpSocket* socket, const WebAnswer& answer) const
{
    const QByteArray whole = "HTTP/1.1 " + QByteArray::number(answer.status) + " OK\r\nContent-Type: " + answer.type +
                             "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                             "\r\nConnection: close\r\n\r\n" + answer.body;
    // The first byte leaves at once and `rate` bytes follow each second: 200 bytes at rate 10 take
    // 20 more ticks, the last with 9 bytes.
    socket->write(whole.left(1));
    auto* next = new QTimer(socket);
    connect(next, &QTimer::timeout, socket, [socket, whole, rate = _slowRate, sent = qsizetype(1)]() mutable {
        if (sent < whole.size())
            socket->write(whole.mid(std::exchange(sent, sent + rate), rate));
    });
    next->start(1000);
}

void WebServer::SendHeadWithoutEnd(QTcpSocket* socket) const
{
    constexpr qint64 Queued = 1 << 20;
    // Needs a piece that is not empty, which handleRequest checks, since its size is a divisor.
    // The piece is repeated to about 64 KiB, so 100 bytes are taken 655 times; a larger piece is
    // taken once.
    const QByteArray pieces = _endlessPiece.repeated(std::max<qsizetype>(1, 64 * 1024 / _endlessPiece.size()));
    auto send = [socket, stream = _endlessHead + pieces, pieces, rate = _endlessRate]() mutable {
        if (socket->bytesToWrite() >= Queued)
            return;
        const qsizetype sent = rate > 0 ? rate : stream.size();
        socket->write(stream.left(sent));
        stream.remove(0, sent);
        if (stream.size() < sent)
            stream += pieces;
    };
    // This has to run before connect copies the lambda: the timer's copy then goes on behind the
    // head instead of sending it again. The lambda holds its own data, so a later AnswerWithoutEnd
    // leaves this stream as it is.
    send();
    auto* more = new QTimer(socket);
    connect(more, &QTimer::timeout, socket, send);
    more->start(_endlessRate > 0 ? 1000 : 1);
}

void WebServer::SendWithHeaders(const QHttpServerRequest& request, QTcpSocket* socket, const WebAnswer& answer)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.type);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    if (!answer.encoding.isEmpty())
        responder.writeHeader("Content-Encoding", answer.encoding);
    // The counter gives each cookie a new name, so the client gathers them instead of replacing
    // one.
    if (answer.setsCookies)
        responder.writeHeader("Set-Cookie", "crumb" + QByteArray::number(++_cookies) + '=' + QByteArray(4000, 'x'));
    responder.writeBody(answer.body);
}

WebAnswer WebServer::Serve(const WebRequest& request, const QUrlQuery& query)
{
    constexpr std::size_t MaxRemembered = 5'000;
    // Controls return before the request is remembered, so Requests() holds only the client's
    // other traffic. They cannot be replaced either.
    if (request.path.startsWith("/control/"))
        return ServeControl(_server, request, query);

    if (_requests.size() == MaxRemembered)
        _requests.pop_front();
    _requests.push_back(request);
    // The map is in key order, so of two prefixes that both fit, the shorter comes first and wins.
    // An answer bound to another host is passed over and the search goes on.
    for (const auto& [prefix, answer] : _replacements) {
        if (request.path.startsWith(prefix) && (answer.onlyAt.isEmpty() || answer.onlyAt == request.host))
            return answer;
    }
    return ServeWebService(_server, request, query);
}

} // namespace kestrova::devserver
