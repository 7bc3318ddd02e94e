#pragma once

#include "devserver/front/Controls.h"
#include <cstdint>

namespace kestrova::devserver {

// The game port and its connections.
class ConnectionControls : public Controls
{
public:
    std::uint16_t Port() const;
    int ConnectionCount() const;
    void DropConnections();
    // Open connections stay; drop them too for a server that is down.
    void RefuseConnections();
    bool AcceptConnections();

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
