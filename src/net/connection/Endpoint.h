#pragma once

#include <QHostAddress>

namespace kestrova {

/// Where the game server listens.
struct Endpoint
{
    QHostAddress address;
    quint16 port = 0;

    /// Reads "address:port" with a numeric address, or throws an Error.
    static Endpoint Parse(const QString& text);
};

} // namespace kestrova
