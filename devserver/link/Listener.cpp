/*
 * Accepts clients on the local host and keeps track of their connections, which delete themselves
 * when they end.
 */
#include "devserver/link/Listener.h"

namespace kestrova::devserver {

Listener::Listener(Faults& faults, Connection::Receiver receiver)
{
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this, &faults, receiver] {
        // Connections that have deleted themselves leave null entries, which are cleared when the
        // next client arrives.
        std::erase(_connections, nullptr);
        while (QTcpSocket* socket = _server.nextPendingConnection())
            _connections.emplace_back(new Connection(socket, faults, receiver, &_server));
    });
}

bool Listener::Open(std::uint16_t port)
{
    // Port 0 means the remembered port, so reopening returns to the same one. If already open, the
    // given port is ignored.
    if (!IsOpen() && !_server.listen(QHostAddress::LocalHost, port != 0 ? port : _port))
        return false;
    _port = _server.serverPort();
    return true;
}

std::vector<Connection*> Listener::Connections() const
{
    std::vector<Connection*> open;
    for (const auto& connection : _connections) {
        if (connection && connection->IsOpen())
            open.push_back(connection);
    }
    return open;
}

} // namespace kestrova::devserver
