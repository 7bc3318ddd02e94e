/*
 * Plays the messaging service with ids derived from the data folder and with a journal that
 * records the reporting settings. CheckAndFixDependencies comes first, as it tells whether the
 * rest can be used.
 */
#include "platform/desktop/DesktopPushMessaging.h"

#include "core/Async.h"
#include "core/Build.h"
#include "platform/desktop/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

namespace kestrova {

Task<DependencyStatus> DesktopPushMessaging::CheckAndFixDependencies()
{
    co_await NextFrame();
    if (!DevelopmentBuild)
        co_return DependencyStatus::Unavailable;
    // The token is announced before the status is returned, so a listener must be connected before
    // the check begins.
    TokenReceived.Raise(co_await FetchToken());
    co_return DependencyStatus::Available;
}

void DesktopPushMessaging::SetReporting(Reporting reporting)
{
    // Append throws in a release build.
    AnalyticsJournal::Append("push", "reporting",
                             {{"uncaughtErrorsAreFatal", reporting.uncaughtErrorsAreFatal},
                              {"collectsAnalytics", reporting.collectsAnalytics}});
}

Task<QString> DesktopPushMessaging::FetchInstallationId()
{
    return Completed(AnalyticsJournal::InstallId("push"));
}

Task<QString> DesktopPushMessaging::FetchToken()
{
    return Completed(AnalyticsJournal::InstallId("push-token"));
}

} // namespace kestrova
