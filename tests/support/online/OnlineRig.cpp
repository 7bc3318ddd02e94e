/*
 * Runs the client's services, without the client itself, against a server in the same process. The
 * constructor only points the settings at that server. Connect() then opens the connection, and
 * SignIn() has the server send the initial data while frames run until it arrives.
 */
#include "support/online/OnlineRig.h"

#include "foundation/FoundationServices.h"
#include "net/NetServices.h"
#include "net/ServerManager.h"
#include "platform/PlatformServices.h"

namespace kestrova {

OnlineRig::OnlineRig(devserver::Options options) : server(std::move(options))
{
    PlatformOptions platform{.dataFolder = folder.path()};
    platform.settings.PointAt("127.0.0.1", server.Port(), server.HttpPort());
    AddDesktopPlatform(services, platform);
    device = &services.Add<FakeDevice>();
    urlOpener = &services.Add<FakeUrlOpener>();
    AddNetServices(services);
    AddFoundationServices(services);
}

void OnlineRig::Connect()
{
    ServerManager& connection = *ServerManager::Instance();
    Await(connection.ConnectToServer());
    connection.ConnectAsync();
    Await(NextRaise(&owner, ServerManager::Connected));
    Expect([this] { return server.ConnectionCount() > 0; }, "the server to take the connection");
}

void OnlineRig::SignIn(const Guid& userId)
{
    if (!ServerManager::Instance()->ConnectionState())
        Connect();
    QObject waiter;
    const CompletionSource<> initialData;
    // Registered before the server signs the user in, or the initial data could arrive unheard.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetInitialData>(&waiter, [&] { initialData.SetResult(); });
    server.SignIn(userId);
    Await(initialData.GetTask());
}

void OnlineRig::DropConnection()
{
    server.DropConnections();
    Await(NextRaise(&owner, ServerManager::Disconnected));
}

void OnlineRig::Settle()
{
    // Steps once before looking, so that requests made in that frame are counted as pending too.
    Step();
    Expect([] { return ServerManager::Instance()->PendingOpcodes().empty(); }, "the server's answers");
}

} // namespace kestrova
