#include "devserver/web/WebServer.h"

#include "devserver/web/Controls.h"
#include "devserver/web/WebServices.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova::devserver {

bool WebServer::Open(std::uint16_t port)
{
    auto socket = std::make_unique<QTcpServer>();
    if (!socket->listen(QHostAddress::LocalHost, port))
        return false;
    _port = socket->serverPort();
    bind(socket.release());
    return true;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const bool isPost = request.method() == QHttpServerRequest::Method::Post;
    WebAnswer answer;
    try {
        answer = Serve({isPost ? "POST" : "GET", request.url().path(), request.body()}, request.query());
    } catch (const std::exception& error) {
        answer = {400, QByteArray(error.what()) + '\n'};
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (answer.isEndless)
        SendWithoutEnd(socket, answer);
    else
        makeResponder(request, socket).write(answer.body, answer.type, QHttpServerResponder::StatusCode(answer.status));
    return true;
}

void WebServer::SendWithoutEnd(QTcpSocket* socket, const WebAnswer& answer)
{
    constexpr qint64 Queued = 1 << 20;
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " OK\r\nContent-Type: " + answer.type +
                  "\r\nConnection: close\r\n\r\n");
    auto* more = new QTimer(socket);
    connect(more, &QTimer::timeout, socket, [socket, body = answer.body] {
        if (socket->bytesToWrite() < Queued)
            socket->write(body);
    });
    more->start(1);
}

WebAnswer WebServer::Serve(const WebRequest& request, const QUrlQuery& query)
{
    constexpr std::size_t MaxRemembered = 5'000;
    if (request.path.startsWith("/control/"))
        return ServeControl(_server, request, query);

    if (_requests.size() == MaxRemembered)
        _requests.pop_front();
    _requests.push_back(request);
    for (const auto& [prefix, answer] : _replacements) {
        if (request.path.startsWith(prefix))
            return answer;
    }
    return ServeWebService(_server, request, query);
}

} // namespace kestrova::devserver
