#pragma once

namespace kestrova {

class ServiceStack;

/// Adds the desktop's app analytics, install attribution, engagement service and data stream; see AnalyticsJournal.
void AddDesktopAnalytics(ServiceStack& services);

} // namespace kestrova
