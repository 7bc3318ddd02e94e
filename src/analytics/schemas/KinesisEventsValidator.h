#pragma once

#include "analytics/schemas/JsonSchema.h"

#include <map>

namespace kestrova {

/// The schemas of the data-stream events, filed by their titles. Asking about an event without one throws.
class KinesisEventsValidator
{
public:
    /// Loads every file of the folder. Throws when a schema has no title or shares it with another.
    explicit KinesisEventsValidator(const QString& schemaPath);

    /// Whether `record` matches the event's schema. Its violations are logged.
    bool ValidateEvent(const QString& eventName, const Json& record) const;
    Json GetSchemaVersion(const QString& eventName) const;

private:
    const JsonSchema& SchemaOf(const QString& eventName) const;

    std::map<QString, JsonSchema> _schemas;
};

} // namespace kestrova
