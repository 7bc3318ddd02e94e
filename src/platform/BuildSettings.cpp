/*
 * Turns the JSON settings embedded in the program into a BuildSettings, and can later point its
 * addresses at another server. Each value is read through SettingsReader, which throws at the
 * first one missing or of the wrong kind, so a caller gets complete settings or none. One table of
 * addresses drives both the reading and the redirecting.
 */
#include "platform/BuildSettings.h"

#include "core/Error.h"
#include "platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {

namespace {

// An address added here becomes a required key of the JSON and is also redirected by PointAt.
constexpr std::pair<const char*, QString BuildSettings::*> WebAddresses[] = {
    {"developmentServerUrl", &BuildSettings::developmentServerUrl},
    {"storeUrl", &BuildSettings::storeUrl},
    {"contentBaseUrl", &BuildSettings::contentBaseUrl},
    {"productionApiUrl", &BuildSettings::productionApiUrl},
    {"testApiUrl", &BuildSettings::testApiUrl},
    {"geoIpUrl", &BuildSettings::geoIpUrl},
    {"publicIpUrl", &BuildSettings::publicIpUrl},
    {"exchangeRateUrl", &BuildSettings::exchangeRateUrl},
    {"collectorUrl", &BuildSettings::collectorUrl},
    {"jsonViewerUrl", &BuildSettings::jsonViewerUrl},
};

struct SettingsReader
{
    // A missing key reads as Undefined, which is none of the kinds asked for below, so one
    // comparison catches both faults.
    QJsonValue Value(const char* name, QJsonValue::Type kind) const
    {
        const QJsonValue value = object[QLatin1String(name)];
        if (value.type() != kind)
            throw Error("The setting \"{0}\" is missing or of the wrong kind.", name);
        return value;
    }

    QString Text(const char* name) const { return Value(name, QJsonValue::String).toString(); }
    QStringList Texts(const char* name) const { return Value(name, QJsonValue::Array).toVariant().toStringList(); }
    // JSON has one kind of number, so a fraction passes the check of kind, but toInt then gives 0:
    // 2.5 is read as 0.
    int Integer(const char* name) const { return Value(name, QJsonValue::Double).toInt(); }
    double Real(const char* name) const { return Value(name, QJsonValue::Double).toDouble(); }
    SettingsReader Group(const char* name) const { return {Value(name, QJsonValue::Object).toObject()}; }

    QJsonObject object;
};

EngagementSettings ReadEngagement(const SettingsReader& read)
{
    return {.accountId = read.Text("accountId"),
            .accountToken = read.Text("accountToken"),
            .debugLevel = read.Integer("debugLevel")};
}

DataStreamSettings ReadDataStream(const SettingsReader& read)
{
    constexpr double ShortestInterval = 0.1;
    // An interval of 0 or less is raised to 0.1, while 5 stays 5.
    return {.accessKeyID = read.Text("accessKeyID"),
            .secretAccessKey = read.Text("secretAccessKey"),
            .streamName = read.Text("streamName"),
            .region = read.Text("region"),
            .appName = read.Text("appName"),
            .eventInterval = std::max(ShortestInterval, read.Real("eventInterval")),
            .logLevel = read.Integer("logLevel")};
}

} // namespace

// Null while there are no active settings. The pointer leads into them, so it must not outlive
// them.
BuildSettings* BuildSettings::Instance()
{
    ActiveSettings* active = ActiveSettings::Instance();
    return active ? &active->values : nullptr;
}

BuildSettings BuildSettings::Embedded()
{
    return FromJson(Files::Read(":/settings.json"));
}

BuildSettings BuildSettings::FromJson(const QByteArray& json)
{
    // Malformed JSON gives an empty object, so it is reported as a missing "appId", the first key
    // read.
    const SettingsReader read{QJsonDocument::fromJson(json).object()};
    BuildSettings settings{.appId = read.Text("appId"),
                           .version = read.Text("version"),
                           .versionCode = read.Integer("versionCode"),
                           .serverType =
                               Require(EnumFromName<ServerType>(read.Text("serverType")), "A known serverType"),
                           .testServerUrl = read.Text("testServerUrl"),
                           .productionServerIps = read.Texts("productionServerIps"),
                           .customServerUrl = read.Text("customServerUrl"),
                           .collectorSiteId = read.Text("collectorSiteId"),
                           .advertAppKey = read.Text("advertAppKey"),
                           .dataStream = ReadDataStream(read.Group("dataStream")),
                           .engagement = ReadEngagement(read.Group("engagement"))};
    for (const auto& [name, address] : WebAddresses)
        settings.*address = read.Text(name);
    return settings;
}

void BuildSettings::PointAt(const QString& host, quint16 port, quint16 httpPort)
{
    serverType = ServerType::Custom;
    customServerUrl = Format("{0}:{1}", host, port);

    // A copy, because the loop rewrites developmentServerUrl itself, first in the table, and the
    // later addresses must still be compared with the old value.
    const QString from = developmentServerUrl;
    const QString to = Format("http://{0}:{1}", host, httpPort);
    // Only the prefix is replaced, so a path after it stays. Every text starts with an empty one,
    // so without the first check an empty development address would put the new one before them
    // all.
    for (const auto& [name, address] : WebAddresses)
        if (!from.isEmpty() && (this->*address).startsWith(from))
            (this->*address).replace(0, from.size(), to);
}

} // namespace kestrova
