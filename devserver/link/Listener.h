#pragma once

#include "devserver/link/Connection.h"

#include <QPointer>
#include <QTcpServer>

namespace kestrova::devserver {

// The game port on loopback, and the connections that came through it.
class Listener
{
public:
    Listener(Faults& faults, Connection::Receiver receiver);

    // Port 0 means any free port the first time, and the same one again after Close().
    bool Open(std::uint16_t port);
    void Close() { _server.close(); }
    bool IsOpen() const { return _server.isListening(); }
    std::uint16_t Port() const { return _port; }

    std::vector<Connection*> Connections() const;

private:
    QTcpServer _server;
    std::vector<QPointer<Connection>> _connections;
    std::uint16_t _port = 0;
};

} // namespace kestrova::devserver
