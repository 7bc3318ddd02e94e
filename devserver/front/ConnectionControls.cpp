#include "devserver/front/ConnectionControls.h"

#include "devserver/front/ServerCore.h"

namespace kestrova::devserver {

std::uint16_t ConnectionControls::Port() const
{
    return Core().listener.Port();
}

int ConnectionControls::ConnectionCount() const
{
    return static_cast<int>(Core().listener.Connections().size());
}

void ConnectionControls::DropConnections()
{
    for (Connection* connection : Core().listener.Connections())
        connection->Drop();
}

void ConnectionControls::RefuseConnections()
{
    Core().listener.Close();
}

bool ConnectionControls::AcceptConnections()
{
    return Core().listener.Open(Port());
}

} // namespace kestrova::devserver
