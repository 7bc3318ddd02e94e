/*
 * Registers the analytics services and passes the name of each data event on to EventPublisher's
 * observers.
 */
#include "analytics/AnalyticsServices.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/EventPublisher.h"
#include "analytics/engagement/CleverTapManager.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "foundation/reference/EnvironmentBuilder.h"

namespace kestrova {

void AddAnalyticsServices(ServiceStack& services)
{
    // Added first, because the subscription below is made with the context's address.
    const auto& context = services.Add<AnalyticsContext>();
    EnvironmentVariable::Construction()->DataEventReceived.Subscribe(
        &context, [](const QString& name) { EventPublisher::NotifyObservers(name); });
    services.Add<CleverTapManager>(BuildSettings::Instance()->engagement);
    services.Add<KinesisEventsObject>(KinesisEventsSettings::OfThisBuild());
}

} // namespace kestrova
