#pragma once

#include "devserver/Options.h"
#include "devserver/front/AccountControls.h"
#include "devserver/front/CalendarControls.h"
#include "devserver/front/ConnectionControls.h"
#include "devserver/front/FaultControls.h"
#include "devserver/front/GrantControls.h"
#include "devserver/front/PushControls.h"
#include "devserver/front/RequestLog.h"

#include <memory>

namespace kestrova::devserver {

struct World;

// Makes the core before the controls that use it, and ends it after them.
class ServerCoreOwner
{
protected:
    explicit ServerCoreOwner(std::unique_ptr<ServerCore> core);
    ~ServerCoreOwner();

    std::unique_ptr<ServerCore> _owned;
};

// The development server, and everything that a test or a person can make it do: the controls of each concern are
// in devserver/front. It keeps the time of the FrameLoop, which must outlive it, and listens on loopback from the
// moment it is made.
class DevServer : private ServerCoreOwner,
                  public AccountControls,
                  public GrantControls,
                  public CalendarControls,
                  public PushControls,
                  public FaultControls,
                  public ConnectionControls,
                  public RequestLog
{
public:
    // Throws std::runtime_error when a port or the data folder cannot be used.
    explicit DevServer(Options options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    std::uint16_t HttpPort() const;
    // "http://127.0.0.1:PORT"
    QString WebAddress() const;
    const Options& Settings() const;
    // The season and the accounts themselves (World.h), for what the controls do not offer.
    World& State();

private:
    friend class Controls;
};

} // namespace kestrova::devserver
