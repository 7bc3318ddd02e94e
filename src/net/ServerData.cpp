/*
 * Works out the address:port text to connect to from the server type in the settings.
 * GetServerIp() branches on that type: a production address is picked from a list, while a custom
 * or test one may go through a name lookup. In a development build, stored debug preferences
 * overwrite the settings first and stay in them for later calls. The lookup can be replaced
 * through the constructor; the default asks the system.
 */
#include "net/ServerData.h"

#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"

#include <QHostInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace kestrova {

namespace {

Task<QHostInfo> SystemLookup(QString hostname)
{
    std::optional<OutsideWork> underWay(std::in_place);
    const CompletionSource<QHostInfo> answer;
    QObject receiver;
    // The receiver lives in the coroutine, so if that is destroyed first, Qt does not run the
    // callback, which refers to the coroutine's locals.
    QHostInfo::lookupHost(hostname, &receiver, [&underWay, answer](const QHostInfo& host) {
        underWay.reset();
        FrameLoop::Instance()->Post([answer, host] { answer.SetResult(host); });
    });
    co_return co_await answer;
}

} // namespace

ServerData::ServerData(BuildSettings settings, NameLookup lookup)
    : _settings(std::move(settings)), _lookup(lookup ? std::move(lookup) : NameLookup(SystemLookup))
{}

Task<QString> ServerData::GetServerIp()
{
    if (const auto chosen = DebugPreference("SR_ServerType"))
        _settings.serverType = static_cast<ServerType>(chosen->toInt());

    switch (_settings.serverType) {
    case ServerType::Custom:
        co_return co_await ParseCustomServerUrl();
    case ServerType::Production:
        co_return PickProductionServer();
    case ServerType::Test:
        co_return co_await GetIPFromHostname(_settings.testServerUrl, {});
    }
    throw Error("Server Type is not defined");
}

bool ServerData::IsValidIPv4WithPort(const QString& ipAddress)
{
    static const QRegularExpression pattern(
        R"(^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(:\d{1,5})?$)");
    return pattern.match(ipAddress).hasMatch();
}

std::optional<QString> ServerData::DebugPreference(const QString& key) const
{
    return DevelopmentBuild && _readPreference ? _readPreference(key) : std::nullopt;
}

QString ServerData::PickProductionServer() const
{
    const QStringList& servers = _settings.productionServerIps;
    // bounded() excludes its upper limit, so the index stays within the list.
    return servers.isEmpty() ? QString() : servers[QRandomGenerator::global()->bounded(servers.size())];
}

Task<QString> ServerData::ParseCustomServerUrl()
{
    if (const auto typed = DebugPreference("SR_CustomIP"))
        _settings.customServerUrl = *typed;

    const QString url = _settings.customServerUrl;
    if (url.isEmpty())
        throw Error("Custom Server Url is Empty");
    if (IsValidIPv4WithPort(url))
        co_return url.contains(':') ? url : Format("{0}:{1}", url, DefaultPort);
    // A text such as host:7000 is split into name and port; without a colon the port is empty and
    // the default is used.
    co_return co_await GetIPFromHostname(url.section(':', 0, 0), url.section(':', 1, 1));
}

Task<QString> ServerData::GetIPFromHostname(QString hostname, QString port)
{
    if (port.isEmpty())
        port = ToText(DefaultPort);

    // Only a lookup that succeeds with no addresses at all is tried again; an error, or addresses
    // without an IPv4 one, ends the loop with an empty result.
    for (int attempt = 0; attempt < IPConnectionRetryLimit; ++attempt) {
        const QHostInfo host = co_await _lookup(hostname);
        if (host.error() != QHostInfo::NoError) {
            Log::Error("Socket Exception");
            SocketExceptionThrowed.Raise({});
            break;
        }
        // A host with both families often lists an IPv6 address first; the first IPv4 one is still usable.
        for (const QHostAddress& address : host.addresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                co_return Format("{0}:{1}", address.toString(), port);
        Log::Error("IP is not IPV4. Hostname: {0}", hostname);
        if (!host.addresses().isEmpty())
            break;
    }
    co_return QString();
}

} // namespace kestrova
