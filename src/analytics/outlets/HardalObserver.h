#pragma once

#include "core/Task.h"
#include "platform/analytics/EventTables.h"

namespace kestrova {

/// The outlet that posts each event as a JSON document to the HTTP analytics collector. A failed post is only logged.
struct HardalObserver
{
    static constexpr auto Tag = "_Hardal";
    static void SendEvent(const QString& eventName, const TextTable& table = {});
    /// With `isIdentification`, the table says who the user is instead of describing an event.
    static Task<> SendEventAsync(QString eventName, TextTable table, bool isIdentification);
};

} // namespace kestrova
