#pragma once

namespace kestrova::devserver {

class DevServer;
struct ServerCore;

// The base of the server's controls, one class for each concern. DevServer derives from the common ones; the
// controls of a single feature need not: a test makes them from the server, as LeagueControls(server), say.
class Controls
{
protected:
    explicit Controls(ServerCore& core) : _core(core) {}
    explicit Controls(DevServer& server);

    ServerCore& Core() const { return _core; }

private:
    ServerCore& _core;
};

} // namespace kestrova::devserver
