#pragma once

#include "analytics/EventData.h"
#include "analytics/EventsConstants.h"

namespace kestrova {

/// Hands a named event to all four analytics outlets, and never fails:
/// `EventPublisher::NotifyObservers(EventsConstants::SQUAD_SAVED, {{"week", week.No}})`.
class EventPublisher
{
public:
    static void NotifyObservers(const QString& eventName);
    static void NotifyObservers(const QString& eventName, const EventDataList& data);
};

} // namespace kestrova
