#pragma once

#include "analytics/schemas/KinesisEventsValidator.h"
#include "analytics/stream/GlobalDataProvider.h"
#include "analytics/stream/KinesisEventsPlayerDataProvider.h"
#include "analytics/stream/KinesisEventsSettings.h"

namespace kestrova {

/// The client of the data stream: it completes an event to a record, validates it and keeps it until the next tick.
class KinesisEvents : public QObject
{
public:
    /// Loads the schemas, and throws when one of them is faulty.
    explicit KinesisEvents(const KinesisEventsSettings& settings);

    /// Drops a record that breaks its event's schema; throws when no record can be made at all.
    void SendEvent(const QString& eventName, const Json& eventData);
    /// Puts what is queued in one request. The records of a failed put are lost.
    void Tick();

private:
    Task<> Put(QByteArrayList records);

    DataStream::Destination _destination;
    KinesisEventsValidator _validator;
    GlobalDataProvider _globalDataProvider;
    KinesisEventsPlayerDataProvider _gameSpecificDataProvider;
    DebugAdapter _debugAdapter;
    QByteArrayList _records;
};

} // namespace kestrova
