#include "devserver/front/ServerCore.h"

#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/web/WebServer.h"

#include <algorithm>

namespace kestrova::devserver {

namespace {

// The program runs for days; a test never comes near this.
constexpr std::size_t MaxRememberedRequests = 20'000;

} // namespace

ServerCore::ServerCore(DevServer& server, Options options)
    : world(std::move(options)), faults(world.options.delay), router(world),
      listener(faults, [this](Connection& connection, const RequestFrame& request) { Receive(connection, request); }),
      web(std::make_unique<WebServer>(server))
{
    world.connections = [this] { return listener.Connections(); };
}

ServerCore::~ServerCore() = default;

void ServerCore::Receive(Connection& connection, const RequestFrame& request)
{
    if (requests.size() == MaxRememberedRequests)
        requests.erase(requests.begin(), requests.begin() + MaxRememberedRequests / 2);
    requests.push_back(request);

    PlayOpenWeekIfDue();
    if (faults.Replaces(request.opcode))
        connection.Send({request.opcode});
    else
        router.Dispatch(connection, request);
    world.accounts.Save();
    world.leagues.Save();
}

void ServerCore::PlayOpenWeek()
{
    world.season.EndWeek(Now());
    world.accounts.SetSeason(world.season);
    world.accounts.Save();
    for (const Caller& caller : Callers()) {
        if (caller.connection.account)
            PushSample(caller, Opcodes::WeekEnded);
    }
    PlayOpenWeekAtDeadline();
}

void ServerCore::PlayOpenWeekIfDue()
{
    if (!world.season.IsOver() && Now() >= world.season.Deadline(world.season.CurrentWeek()))
        PlayOpenWeek();
}

void ServerCore::PlayOpenWeekAtDeadline()
{
    const auto left = std::chrono::milliseconds(Now().msecsTo(world.season.Deadline(world.season.CurrentWeek())));
    After(std::max(left, std::chrono::milliseconds(0)), &calendar, [this] { PlayOpenWeekIfDue(); });
}

void ServerCore::TellDeadline()
{
    for (const Caller& caller : Callers()) {
        if (caller.connection.account)
            PushSample(caller, Opcodes::GetInitialData);
    }
}

Account& ServerCore::AccountOf(const Guid& userId)
{
    Account* account = world.accounts.WithId(userId);
    if (!account)
        throw std::runtime_error("there is no player " + userId.ToString().toStdString());
    return *account;
}

Player ServerCore::PlayerOf(Account& account)
{
    const QString token = world.accounts.IssueToken(account);
    world.accounts.Save();
    return {account.id, token};
}

std::vector<Caller> ServerCore::Callers(const Account* account)
{
    std::vector<Caller> callers;
    for (Connection* connection : listener.Connections()) {
        if (!account || connection->account == account)
            callers.push_back({world, *connection});
    }
    return callers;
}

} // namespace kestrova::devserver
