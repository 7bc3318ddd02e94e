/*
 * Extends the user rig's stack with the analytics services for tests.
 */
#pragma once

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsServices.h"
#include "analytics/JsonObject.h"
#include "support/online/UserRig.h"
#include "support/platform/Journal.h"

namespace kestrova {

/// A UserRig with the analytics services, started.
class AnalyticsRig : public UserRig
{
public:
    AnalyticsRig()
    {
        // The base class is constructed first, so `services` exists by now; the step must follow
        // the adding to include them.
        AddAnalyticsServices(services);
        Step();
    }

    static AnalyticsContext& Context() { return *AnalyticsContext::Instance(); }
};

} // namespace kestrova
