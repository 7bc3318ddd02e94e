/*
 * Splits an address text at its colons and throws an Error unless a port and a numeric address
 * come out.
 */
#include "net/connection/Endpoint.h"

#include "core/Error.h"

namespace kestrova {

Endpoint Endpoint::Parse(const QString& text)
{
    const QStringList parts = text.split(':');
    if (parts.size() < 2)
        throw Error("Server IP is not valid: {0}", text);

    bool isPort = false;
    // A port above 65535, such as 70000, leaves isPort false.
    const Endpoint endpoint{QHostAddress(parts[0]), parts[1].toUShort(&isPort)};
    if (!isPort)
        throw Error("The server's port is no port number: {0}", text);
    if (endpoint.address.isNull())
        throw Error("The server's address is no IP address: {0}", text);
    return endpoint;
}

} // namespace kestrova
