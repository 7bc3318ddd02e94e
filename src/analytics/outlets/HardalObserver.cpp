#include "analytics/outlets/HardalObserver.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/JsonObject.h"
#include "analytics/outlets/HandOff.h"
#include "core/FrameLoop.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/language/Language.h"
#include "foundation/time/TimerCheck.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace kestrova {

namespace {

Json Timestamp()
{
    if (const auto serverTime = TimerCheck::ServerTime())
        return *serverTime;
    return JsonValue(FrameLoop::Instance()->UtcNow().toString(Qt::ISODateWithMs));
}

Json CollectorDocument(const QString& eventName, const TextTable& table, bool isIdentification)
{
    const QString screen = Require(AnalyticsContext::Instance(), "The analytics context").DescribeCurrentScreen();
    Json data = JsonObject();
    for (const auto& [key, text] : table)
        data[key.toStdString()] = JsonValue(text);

    const DeviceFacts device = Device::Instance()->Facts();
    const Json payload = JsonObject({
        {"website", BuildSettings::Instance()->collectorSiteId},
        {"name", isIdentification ? "identify" : eventName},
        {"url", screen},
        {"title", eventName},
        {"device_type", device.deviceType},
        {"language", Language::CurrentLanguages()},
        {"platform", device.platformName},
        {"test", DevelopmentBuild},
        {"timestamp", Timestamp()},
        {"data", data},
    });
    return JsonObject({{"type", isIdentification ? "identify" : "event"}, {"payload", payload}});
}

} // namespace

void HardalObserver::SendEvent(const QString& eventName, const TextTable& table)
{
    HandOff(eventName, Tag, [&] { SendEventAsync(eventName, table, false); });
}

Task<> HardalObserver::SendEventAsync(QString eventName, TextTable table, bool isIdentification)
{
    try {
        const Json document = CollectorDocument(eventName, table, isIdentification);
        const std::string json = document.dump(2);
        const QString url = BuildSettings::Instance()->collectorUrl;
        Log::Info("Sending JSON to {0}:\n{1}", url, document.dump(2));
        Log::Info("Sending request to {0} with {1} bytes", url, json.size());
        co_await CalvrethHttpClient::PostJson(url, QByteArray::fromStdString(json));
        Log::Warning("!!!_{0}{1}", eventName, Tag);
    } catch (const std::exception& error) {
        Log::Warning("!!!ERROR!!!{0}{1}: {2}", eventName, Tag, error);
    }
}

} // namespace kestrova
