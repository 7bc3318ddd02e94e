#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"
#include "net/SocketError.h"
#include "platform/BuildSettings.h"

class QHostInfo;

namespace kestrova {

/// Decides which game server the client connects to.
class ServerData : public Service<ServerData>
{
public:
    using NameLookup = std::function<Task<QHostInfo>(QString hostname)>;
    using PreferenceReader = std::function<std::optional<QString>(const QString& key)>;

    static constexpr int DefaultPort = 9000;
    static constexpr int IPConnectionRetryLimit = 3;

    /// Without a `lookup`, host names go to the system's.
    explicit ServerData(BuildSettings settings, NameLookup lookup = {});

    ServerType GetServerType() const { return _settings.serverType; }
    /// "address:port" with an IPv4 address, or an empty text when there is none.
    Task<QString> GetServerIp();
    static bool IsValidIPv4WithPort(const QString& ipAddress);

    /// Where a development build finds the choice made on the debug options page.
    void SetPreferenceReader(PreferenceReader reader) { _readPreference = std::move(reader); }

    /// A host name could not be looked up.
    Event<SocketError> SocketExceptionThrowed;

private:
    std::optional<QString> DebugPreference(const QString& key) const;
    QString PickProductionServer() const;
    Task<QString> ParseCustomServerUrl();
    Task<QString> GetIPFromHostname(QString hostname, QString port);

    BuildSettings _settings;
    NameLookup _lookup;
    PreferenceReader _readPreference;
};

} // namespace kestrova
