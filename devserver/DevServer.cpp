#include "devserver/DevServer.h"

#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/accounts/DemoAccount.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/link/Listener.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/views/PopupViews.h"
#include "devserver/views/StoreViews.h"
#include "devserver/web/WebServer.h"

#include <QObject>

#include <algorithm>

namespace kestrova::devserver {

namespace {

// The program runs for days; a test never comes near this.
constexpr std::size_t MaxRememberedRequests = 20'000;

} // namespace

struct DevServer::Inside
{
    Inside(DevServer& server, Options options)
        : server(server), world(std::move(options)), faults(world.options.delay), router(world),
          listener(faults,
                   [this](Connection& connection, const RequestFrame& request) { Receive(connection, request); }),
          web(server)
    {}

    void Receive(Connection& connection, const RequestFrame& request)
    {
        if (requests.size() == MaxRememberedRequests)
            requests.erase(requests.begin(), requests.begin() + MaxRememberedRequests / 2);
        requests.push_back(request);

        EndWeekIfDue();
        if (faults.Replaces(request.opcode))
            connection.Send({request.opcode});
        else
            router.Dispatch(connection, request);
        world.accounts.Save();
    }

    void EndWeekIfDue()
    {
        if (!world.season.IsOver() && Now() >= server.Deadline())
            server.EndWeek();
    }

    // A week ends at its deadline, whether or not a request comes then.
    void EndWeekAtDeadline()
    {
        const auto left = std::chrono::milliseconds(Now().msecsTo(server.Deadline()));
        After(std::max(left, std::chrono::milliseconds(0)), &calendar, [this] { EndWeekIfDue(); });
    }

    // A client learns the deadline with the initial data, so that is how a moved one reaches it.
    void TellDeadline()
    {
        for (const Caller& caller : Callers()) {
            if (caller.connection.account)
                devserver::PushSample(caller, Opcodes::GetInitialData);
        }
    }

    Account& AccountOf(const Guid& userId)
    {
        Account* account = world.accounts.WithId(userId);
        if (!account)
            throw std::runtime_error("there is no player " + userId.ToString().toStdString());
        return *account;
    }

    Player PlayerOf(Account& account)
    {
        const QString token = world.accounts.IssueToken(account);
        world.accounts.Save();
        return {account.id, token};
    }

    // Everyone who is connected, or those signed in to the account.
    std::vector<Caller> Callers(const Account* account = nullptr)
    {
        std::vector<Caller> callers;
        for (Connection* connection : listener.Connections()) {
            if (!account || connection->account == account)
                callers.push_back({world, *connection});
        }
        return callers;
    }

    DevServer& server;
    World world;
    Faults faults;
    Router router;
    std::vector<RequestFrame> requests;
    Guid demoId;
    Listener listener;
    WebServer web;
    QObject calendar; // the owner of the waits for a deadline
};

DevServer::DevServer(Options options) : _inside(std::make_unique<Inside>(*this, std::move(options)))
{
    if (!_inside->listener.Open(Settings().port))
        throw std::runtime_error("cannot listen on port " + std::to_string(Settings().port));
    if (!_inside->web.Open(Settings().httpPort))
        throw std::runtime_error("cannot listen on port " + std::to_string(Settings().httpPort));
    State().webAddress = QString("http://127.0.0.1:%1").arg(HttpPort());
    _inside->demoId = SeedDemoAccount(State()).id;
    State().accounts.Save();
    _inside->EndWeekAtDeadline();
}

DevServer::~DevServer() = default;

std::uint16_t DevServer::Port() const
{
    return _inside->listener.Port();
}

std::uint16_t DevServer::HttpPort() const
{
    return _inside->web.Port();
}

QString DevServer::WebAddress() const
{
    return _inside->world.webAddress;
}

const Options& DevServer::Settings() const
{
    return _inside->world.options;
}

World& DevServer::State()
{
    return _inside->world;
}

Player DevServer::DemoPlayer()
{
    return _inside->PlayerOf(_inside->AccountOf(_inside->demoId));
}

Player DevServer::NewPlayer()
{
    return _inside->PlayerOf(State().accounts.Create(RegistrationTypes::Guest));
}

Player DevServer::NewEmailPlayer(const QString& email, const QString& password, bool confirmed)
{
    if (!LooksLikeEmail(email) || State().accounts.WithEmail(email))
        throw std::runtime_error("the e-mail address is malformed or taken");
    Account& account = State().accounts.Create(RegistrationTypes::EmailPassword);
    account.email = email;
    account.passwordHash = HashPassword(password);
    account.emailVerified = confirmed;
    return _inside->PlayerOf(account);
}

void DevServer::ConfirmEmail(const QString& email)
{
    if (Account* account = State().accounts.WithEmail(email))
        account->emailVerified = true;
    State().accounts.Save();
}

QString DevServer::LastCode() const
{
    return _inside->world.codes.Last();
}

void DevServer::SignIn(const Guid& userId)
{
    for (const Caller& caller : _inside->Callers())
        OpenSession(caller, _inside->AccountOf(userId));
    State().accounts.Save();
}

void DevServer::GrantJoker(const Guid& userId, JokerRewardTypes joker)
{
    _inside->AccountOf(userId).jokers[CurrentWeek()].insert(joker);
    State().accounts.Save();
}

void DevServer::GrantBudget(const Guid& userId, std::int64_t amount)
{
    Account& account = _inside->AccountOf(userId);
    account.ledger.push_back({CurrentWeek(), BudgetSource::Gift, amount, Now().toSecsSinceEpoch()});
    State().accounts.Save();
    for (const Caller& caller : _inside->Callers(&account))
        devserver::PushSample(caller, Opcodes::TotalBudget);
}

void DevServer::SaveSquad(const Guid& userId)
{
    Account& account = _inside->AccountOf(userId);
    Squad squad{.week = CurrentWeek()};
    if (AutoFill(squad, State().season, account, Random{Settings().seed}))
        throw std::runtime_error("the budget does not pay for a squad");
    account.Store(std::move(squad));
    State().accounts.Save();
}

bool DevServer::Purchase(const Guid& userId, const QString& productId)
{
    Account* account = State().accounts.WithId(userId);
    const Product* product = FindProduct(productId);
    if (!account || !product)
        return false;
    // With a fault set, the purchase fails like any request: nothing is granted.
    if (!_inside->faults.Replaces(Opcodes::PurchaseCompleted))
        GrantProduct(*product, *account, CurrentWeek());
    State().accounts.Save();
    for (const Caller& caller : _inside->Callers(account))
        caller.connection.Send<Opcodes::PurchaseCompleted>(Receipt(caller, *product));
    return true;
}

int DevServer::CurrentWeek() const
{
    return _inside->world.season.CurrentWeek();
}

QDateTime DevServer::Deadline() const
{
    return _inside->world.season.Deadline(CurrentWeek());
}

void DevServer::SetDeadline(const QDateTime& deadline)
{
    State().season.SetDeadline(deadline);
    _inside->TellDeadline();
    _inside->EndWeekAtDeadline();
}

void DevServer::EndWeek()
{
    State().season.EndWeek(Now());
    State().accounts.SetPlayedWeeks(State().season.PlayedWeeks());
    State().accounts.Save();
    _inside->EndWeekAtDeadline();
    for (const Caller& caller : _inside->Callers()) {
        if (caller.connection.account)
            devserver::PushSample(caller, Opcodes::WeekEnded);
    }
}

void DevServer::Push(const AnswerFrame& frame)
{
    for (Connection* connection : _inside->listener.Connections())
        connection->SendNow(frame);
}

bool DevServer::PushSample(Opcodes opcode)
{
    bool sent = false;
    for (const Caller& caller : _inside->Callers())
        sent |= devserver::PushSample(caller, opcode);
    return sent;
}

void DevServer::Announce(const std::vector<int>& categories)
{
    for (const Caller& caller : _inside->Callers()) {
        std::vector<AnnouncementData> announcements;
        for (const int category : categories)
            announcements.push_back(Announcement(caller, category));
        caller.connection.Send<Opcodes::ShowAnnouncement>(announcements);
    }
}

void DevServer::ForceNotice(PopupType type)
{
    for (const Caller& caller : _inside->Callers())
        caller.connection.Send<Opcodes::GenericNotification>(ForcedNotice(caller, type));
}

void DevServer::SetPopups(bool on)
{
    State().options.popups = on;
}

void DevServer::Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times)
{
    _inside->faults.Replace(opcode, std::move(substitute), times);
}

void DevServer::SetDelay(std::chrono::milliseconds delay)
{
    _inside->faults.SetDelay(delay);
}

void DevServer::SetDelay(Opcodes opcode, std::chrono::milliseconds delay)
{
    _inside->faults.SetDelay(opcode, delay);
}

void DevServer::Restore(Opcodes opcode)
{
    _inside->faults.Restore(opcode);
}

void DevServer::RestoreAll()
{
    _inside->faults.RestoreAll();
    _inside->web.RestoreAll();
}

int DevServer::ConnectionCount() const
{
    return static_cast<int>(_inside->listener.Connections().size());
}

void DevServer::DropConnections()
{
    for (Connection* connection : _inside->listener.Connections())
        connection->Drop();
}

void DevServer::RefuseConnections()
{
    _inside->listener.Close();
}

bool DevServer::AcceptConnections()
{
    return _inside->listener.Open(Port());
}

void DevServer::FailWeb(const QString& pathPrefix, int status)
{
    _inside->web.Replace(pathPrefix, {status});
}

void DevServer::OverrideWeb(const QString& pathPrefix, const QByteArray& body)
{
    _inside->web.Replace(pathPrefix, {200, body, "application/octet-stream"});
}

const std::vector<RequestFrame>& DevServer::Requests() const
{
    return _inside->requests;
}

std::vector<Opcodes> DevServer::RequestOpcodes() const
{
    std::vector<Opcodes> opcodes;
    for (const RequestFrame& request : Requests())
        opcodes.push_back(request.opcode);
    return opcodes;
}

int DevServer::Count(Opcodes opcode) const
{
    return static_cast<int>(std::ranges::count(Requests(), opcode, &RequestFrame::opcode));
}

std::vector<WebRequest> DevServer::WebRequests(const QString& pathPrefix) const
{
    std::vector<WebRequest> matching;
    std::ranges::copy_if(_inside->web.Requests(), std::back_inserter(matching),
                         [&](const WebRequest& request) { return request.path.startsWith(pathPrefix); });
    return matching;
}

void DevServer::ClearRequests()
{
    _inside->requests.clear();
    _inside->web.ClearRequests();
}

} // namespace kestrova::devserver
