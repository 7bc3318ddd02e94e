#pragma once

#include "analytics/stream/DebugAdapter.h"
#include "core/Clock.h"
#include "platform/analytics/DataStream.h"

namespace kestrova {

/// Where the data-stream events go, and the schemas they are checked against.
struct KinesisEventsSettings
{
    /// With the values of BuildSettings.
    static KinesisEventsSettings OfThisBuild();

    DataStream::Destination destination{};
    QString schemaPath = ":/data/analytics/schemas/events";
    QString globalSchemaPath = ":/data/analytics/schemas/global.json";
    QString userDataSchemaPath = ":/data/analytics/schemas/user_data.json";
    QString appName = "kestrova";
    Seconds eventInterval = 1s;
    DebugAdapter::LogLevel logLevel = DebugAdapter::LogLevel::Warning;
};

} // namespace kestrova
