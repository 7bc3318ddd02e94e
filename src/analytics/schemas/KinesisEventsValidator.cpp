/*
 * Files the schemas of a folder by their titles and answers two questions about an event: whether
 * a record fits its schema, and which version that schema has. The title must equal the event name
 * that is sent, since SchemaOf finds a schema by nothing else. The map is filled in the
 * constructor and not changed afterwards, so the references that SchemaOf returns last as long as
 * the validator.
 */
#include "analytics/schemas/KinesisEventsValidator.h"

#include "analytics/JsonObject.h"
#include "core/Error.h"
#include "core/Log.h"

#include <QDir>

namespace kestrova {

KinesisEventsValidator::KinesisEventsValidator(const QString& schemaPath)
{
    // Files are not filtered by extension, so a stray file that is no schema stops the loading.
    for (const QFileInfo& file : QDir(schemaPath).entryInfoList(QDir::Files)) {
        const JsonSchema schema(file.filePath());
        const QString title = schema.Document().contains("title") ? TextOf(schema.Document()["title"]) : QString();
        if (title.isEmpty())
            throw Error("[KinesisEventsValidator] Schema {0} does not have a title!", file.baseName());
        // emplace keeps the first entry and reports false for a repeated title.
        if (!_schemas.emplace(title, schema).second)
            throw Error("[KinesisEventsValidator] Schema {0} repeats the title {1}!", file.baseName(), title);
    }
}

bool KinesisEventsValidator::ValidateEvent(const QString& eventName, const Json& record) const
{
    Json messages = Json::array();
    for (const QString& violation : SchemaOf(eventName).Violations(record))
        messages.push_back(JsonValue(violation));
    if (!messages.empty())
        Log::Error("[KinesisEventsValidator] Validation failed: {0}", messages.dump());
    return messages.empty();
}

Json KinesisEventsValidator::GetSchemaVersion(const QString& eventName) const
{
    const Json& document = SchemaOf(eventName).Document();
    const Json::json_pointer version("/allOf/0/properties/event_schema_version");
    if (!document.contains(version))
        throw Error("[KinesisEventsValidator] Schema for event {0} does not have a version!", eventName);
    // A schema whose first allOf entry sets event_schema_version to {"const": 3} yields 3; with
    // the property but no const, the answer is null.
    return document.at(version).contains("const") ? document.at(version).at("const") : Json();
}

const JsonSchema& KinesisEventsValidator::SchemaOf(const QString& eventName) const
{
    const auto found = _schemas.find(eventName);
    if (found == _schemas.end())
        throw Error("[KinesisEventsValidator] Schema for event {0} not found!", eventName);
    return found->second;
}

} // namespace kestrova
