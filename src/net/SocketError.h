#pragma once

#include <QString>

namespace kestrova {

/// Why a socket or a name lookup failed. A default one is the general error.
struct SocketError
{
    int code = -1;
    QString name = "SocketError";

    QString ToString() const { return name; }
};

} // namespace kestrova
