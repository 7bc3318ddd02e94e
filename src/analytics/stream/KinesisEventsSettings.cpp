/*
 * Copies the data-stream values of BuildSettings into a settings object; the three schema paths
 * are not named here, so they keep the struct's defaults.
 */
#include "analytics/stream/KinesisEventsSettings.h"

#include "platform/BuildSettings.h"

namespace kestrova {

KinesisEventsSettings KinesisEventsSettings::OfThisBuild()
{
    const DataStreamSettings& stream = BuildSettings::Instance()->dataStream;
    return {.destination = {stream.accessKeyID, stream.secretAccessKey, stream.region, stream.streamName},
            .appName = stream.appName,
            .eventInterval = Seconds(stream.eventInterval),
            .logLevel = static_cast<DebugAdapter::LogLevel>(stream.logLevel)};
}

} // namespace kestrova
