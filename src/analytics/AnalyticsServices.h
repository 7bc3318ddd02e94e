#pragma once

namespace kestrova {

class ServiceStack;

/// Adds the analytics context, the engagement bridge and the data-stream source. The user's services come before them.
void AddAnalyticsServices(ServiceStack& services);

} // namespace kestrova
