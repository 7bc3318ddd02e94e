/*
 * Turns events into complete records and puts them to the stream in batches. SendEvent joins the
 * event with the global and the player data, validates the whole and appends its text to the
 * queue. Tick hands the queue to Put, which sends it and logs the outcome.
 */
#include "analytics/stream/KinesisEvents.h"

#include "analytics/JsonObject.h"
#include "core/Guid.h"

namespace kestrova {

namespace {

constexpr auto ClientTag = "KinesisEvents";

/// Appends the fields that `record` lacks, merges objects that both have, and overwrites the rest, except with null.
void Merge(Json& record, const Json& part)
{
    for (const auto& [key, value] : part.items()) {
        const bool held = record.contains(key);
        // An event_data of {"step": 5} merged with one of {"match_week": 7} becomes {"step": 5,
        // "match_week": 7}; plain assignment would lose the step.
        if (held && record[key].is_object() && value.is_object())
            Merge(record[key], value);
        else if (!held || !value.is_null())
            record[key] = value;
    }
}

} // namespace

KinesisEvents::KinesisEvents(const KinesisEventsSettings& settings)
    : _destination(settings.destination), _validator(settings.schemaPath),
      _globalDataProvider(settings.appName, JsonSchema(settings.globalSchemaPath)),
      _gameSpecificDataProvider(JsonSchema(settings.userDataSchemaPath)), _debugAdapter(settings.logLevel)
{}

void KinesisEvents::SendEvent(const QString& eventName, const Json& eventData)
{
    // The version lookup throws for an event without a schema, before any other data is gathered.
    Json record = JsonObject({{"event_name", eventName},
                              {"event_schema_version", _validator.GetSchemaVersion(eventName)},
                              {"event_data", eventData}});
    Merge(record, _globalDataProvider.Get());
    // Merged last, the player data wins over equal keys of the event and the global data, unless
    // its value is null.
    Merge(record, _gameSpecificDataProvider.Get());

    // The schema describes the finished record, so the check has to follow both merges.
    if (_validator.ValidateEvent(eventName, record))
        _records.append(QByteArray::fromStdString(record.dump(2)));
    else
        Log::Error("[KinesisEvents] validation failed for {0}\nEvent Data: {1}", eventName, record.dump());
}

void KinesisEvents::Tick()
{
    // The exchange empties the queue before the put starts. Events that arrive while it is awaited
    // wait for the next tick, and no record is put twice.
    if (!_records.isEmpty())
        Put(std::exchange(_records, {}));
}

// Takes the records by value, since they are still needed after the await, when the caller's list
// is gone.
Task<> KinesisEvents::Put(QByteArrayList records)
{
    // Asking first spares the conversion of every record when the line would be dropped.
    if (_debugAdapter.Writes(DebugAdapter::LogLevel::Info))
        for (const QByteArray& record : std::as_const(records))
            _debugAdapter.Log(ClientTag, "Record To be Sent:" + QString::fromUtf8(record));

    const bool single = records.size() == 1;
    // One new key serves the whole batch.
    const QString partitionKey = Guid::NewGuid().ToString();
    try {
        DataStream& stream = Require(DataStream::Instance(), "The data stream");
        const auto put = single ? stream.PutRecord(_destination, records.first(), partitionKey)
                                : stream.PutRecords(_destination, records, partitionKey);
        const DataStream::Answer answer = co_await put;
        const QString subject = single ? "Event" : Format("Events({0})", records.size());
        _debugAdapter.Log(ClientTag, Format("{0} Sent with status {1}({2})\n{3}", subject, answer.status,
                                            answer.statusName, answer.json));
    } catch (const std::runtime_error& error) {
        _debugAdapter.LogError(ClientTag, Format("{0} record(s) lost: {1}", records.size(), error));
    }
}

} // namespace kestrova
