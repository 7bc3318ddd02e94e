#pragma once

#include "core/EnumNames.h"
#include "core/Service.h"

#include <QStringList>

namespace kestrova {

KESTROVA_ENUM(ServerType, Test = 0, Production = 1, Custom = 2)

/// Where the analytics data stream goes, and how often.
struct DataStreamSettings
{
    QString accessKeyID;
    QString secretAccessKey;
    QString streamName;
    QString region;
    QString appName;
    double eventInterval = 1;
    int logLevel = 0;
};

/// The app's account with the engagement service, which does not start without one.
struct EngagementSettings
{
    QString accountId{};
    QString accountToken{};
    int debugLevel = 0;
    bool enablePersonalization = true;
    bool enableLocationTracking = false;
};

/// What differs from one deployment to the next. The values are in settings/, one file for each kind of build.
struct BuildSettings
{
    /// The settings that the client runs with.
    static BuildSettings* Instance();
    /// Those of this kind of build.
    static BuildSettings Embedded();
    /// An Error names the first setting that is missing or of the wrong kind.
    static BuildSettings FromJson(const QByteArray& json);

    /// Makes the development server at `host` the game server and every web service.
    void PointAt(const QString& host, quint16 port, quint16 httpPort);

    QString appId;
    QString version;
    int versionCode = 0;

    ServerType serverType = ServerType::Test;
    QString testServerUrl;
    QStringList productionServerIps;
    QString customServerUrl;

    /// The development server's web side, without a closing slash; empty in a release build.
    QString developmentServerUrl;
    QString storeUrl;
    /// This and the two addresses of the game's web API end with a slash.
    QString contentBaseUrl;
    QString productionApiUrl;
    QString testApiUrl;
    QString geoIpUrl;
    QString publicIpUrl;
    /// "{0}" stands for the base currency.
    QString exchangeRateUrl;
    QString collectorUrl;
    QString jsonViewerUrl;

    QString collectorSiteId;
    QString advertAppKey;
    DataStreamSettings dataStream;
    EngagementSettings engagement;
};

/// Holds what BuildSettings::Instance() finds.
class ActiveSettings : public Service<ActiveSettings>
{
public:
    explicit ActiveSettings(BuildSettings settings) : values(std::move(settings)) {}

    BuildSettings values;
};

} // namespace kestrova
