#pragma once

#include "devserver/web/WebAnswer.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QUrlQuery>

#include <deque>

namespace kestrova::devserver {

class DevServer;

// The HTTP port on loopback: pictures, the other web services, and the controls under /control/.
class WebServer : public QAbstractHttpServer
{
public:
    explicit WebServer(DevServer& server) : _server(server) {}

    bool Open(std::uint16_t port);
    // Listens on the next loopback addresses as well, on the same port, so that the client sees that many hosts.
    void OpenHosts(int count);
    // Listens on so many ports of the next `hosts` loopback hosts after the first as well, in turn, chosen by the
    // system, where every answer comes `rate` bytes a second; gives them as host and port.
    std::vector<std::pair<QString, std::uint16_t>> OpenSlowPorts(int count, int hosts = 1, int rate = 1);
    static QHostAddress SlowHost(int host = 0);
    // From now on, the slow ports answer with this head and then this piece over and over, as fast as they are read,
    // or `rate` bytes a second where it is more than 0; an empty piece ends it.
    void AnswerWithoutEnd(QByteArray head, QByteArray piece, int rate = 0)
    {
        _endlessHead = std::move(head);
        _endlessPiece = std::move(piece);
        _endlessRate = rate;
    }
    std::uint16_t Port() const { return _port; }

    void Replace(const QString& pathPrefix, WebAnswer answer) { _replacements[pathPrefix] = std::move(answer); }
    void RestoreAll() { _replacements.clear(); }

    const std::deque<WebRequest>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    WebAnswer Serve(const WebRequest& request, const QUrlQuery& query);
    static void SendWithoutEnd(QTcpSocket* socket, const WebAnswer& answer);
    void SendWithHeaders(const QHttpServerRequest& request, QTcpSocket* socket, const WebAnswer& answer);
    void SendSlowly(QTcpSocket* socket, const WebAnswer& answer) const;
    void SendHeadWithoutEnd(QTcpSocket* socket) const;

    DevServer& _server;
    std::uint16_t _port = 0;
    int _hosts = 1;
    std::vector<std::pair<QString, std::uint16_t>> _slowPorts;
    int _slowRate = 1;
    QByteArray _endlessHead;
    QByteArray _endlessPiece;
    int _endlessRate = 0;
    std::uint64_t _cookies = 0;
    std::map<QString, WebAnswer> _replacements;
    std::deque<WebRequest> _requests;
};

} // namespace kestrova::devserver
