#include "analytics/outlets/ServiceOutlets.h"

#include "analytics/outlets/HandOff.h"
#include "core/Error.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/EngagementService.h"
#include "platform/analytics/InstallAttribution.h"

namespace kestrova {

namespace {

template <class Target, class Table>
void HandTo(void (Target::*send)(const QString&, const std::optional<Table>&), const char* tag,
            const QString& eventName, const std::type_identity_t<std::optional<Table>>& table)
{
    HandOff(eventName, tag, [&] { (Require(Target::Instance(), "The service").*send)(eventName, table); });
}

} // namespace

void CleverTapObserver::SendEvent(const QString& eventName)
{
    HandTo(&EngagementService::RecordEvent, Tag, eventName, std::nullopt);
}

void CleverTapObserver::SendEvent(const QString& eventName, const ValueTable& table)
{
    HandTo(&EngagementService::RecordEvent, Tag, eventName, table);
}

void AppsFlyerObserver::SendEvent(const QString& eventName)
{
    HandTo(&InstallAttribution::SendEvent, Tag, eventName, std::nullopt);
}

void AppsFlyerObserver::SendEvent(const QString& eventName, const TextTable& table)
{
    HandTo(&InstallAttribution::SendEvent, Tag, eventName, table);
}

void FirebaseObserver::SendEvent(const QString& eventName)
{
    HandTo(&AppAnalytics::LogEvent, Tag, eventName, std::nullopt);
}

void FirebaseObserver::SendEvent(const QString& eventName, const TextTable& table)
{
    HandTo(&AppAnalytics::LogEvent, Tag, eventName, table);
}

} // namespace kestrova
