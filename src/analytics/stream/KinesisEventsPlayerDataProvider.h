#pragma once

#include "analytics/schemas/JsonSchema.h"

namespace kestrova {

/// The game's own part of every data-stream record: the user's budget, points, rankings and week.
class KinesisEventsPlayerDataProvider
{
public:
    explicit KinesisEventsPlayerDataProvider(JsonSchema schema) : _schema(std::move(schema)) {}

    /// Throws when the rankings break their schema.
    Json Get() const;

private:
    JsonSchema _schema;
};

} // namespace kestrova
