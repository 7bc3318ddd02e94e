#include "devserver/DevServer.h"

#include "devserver/accounts/DemoAccount.h"
#include "devserver/accounts/TutorialAccounts.h"
#include "devserver/front/ServerCore.h"
#include "devserver/web/WebServer.h"

namespace kestrova::devserver {

Controls::Controls(DevServer& server) : _core(*server._owned) {}

ServerCoreOwner::ServerCoreOwner(std::unique_ptr<ServerCore> core) : _owned(std::move(core)) {}

ServerCoreOwner::~ServerCoreOwner() = default;

DevServer::DevServer(Options options)
    : ServerCoreOwner(std::make_unique<ServerCore>(*this, std::move(options))), AccountControls(*_owned),
      GrantControls(*_owned), CalendarControls(*_owned), PushControls(*_owned), FaultControls(*_owned),
      ConnectionControls(*_owned), RequestLog(*_owned)
{
    if (!_owned->listener.Open(Settings().port))
        throw std::runtime_error("cannot listen on port " + std::to_string(Settings().port));
    if (!_owned->web->Open(Settings().httpPort))
        throw std::runtime_error("cannot listen on port " + std::to_string(Settings().httpPort));
    State().webAddress = QString("http://127.0.0.1:%1").arg(HttpPort());
    _owned->demoId = SeedDemoAccount(State()).id;
    SeedTutorialAccounts(State());
    State().accounts.Save();
    _owned->PlayOpenWeekAtDeadline();
}

DevServer::~DevServer() = default;

std::uint16_t DevServer::HttpPort() const
{
    return _owned->web->Port();
}

QString DevServer::WebAddress() const
{
    return _owned->world.webAddress;
}

const Options& DevServer::Settings() const
{
    return _owned->world.options;
}

World& DevServer::State()
{
    return _owned->world;
}

} // namespace kestrova::devserver
