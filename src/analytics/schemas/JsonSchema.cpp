/*
 * Reads a JSON Schema file and checks values against it. The constructor keeps the text in two
 * forms: a plain document, in which callers look up keywords, and a compiled schema for the
 * validator. Both sit in one shared block that is constant once the constructor is done.
 */
#include "analytics/schemas/JsonSchema.h"

#include "core/Error.h"

#include <QFile>

#include <nlohmann/json.hpp>
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

namespace kestrova {

using valijson::adapters::NlohmannJsonAdapter;

struct JsonSchema::Parsed
{
    Json document;
    valijson::Schema schema;
};

JsonSchema::JsonSchema(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read the schema {0}: {1}", path, file.errorString());
    const std::string text = file.readAll().toStdString();

    const auto parsed = std::make_shared<Parsed>();
    try {
        parsed->document = Json::parse(text);
        // The adapter reads nlohmann::json, so the text is parsed again into that type.
        const auto definition = nlohmann::json::parse(text);
        valijson::SchemaParser().populateSchema(NlohmannJsonAdapter(definition), parsed->schema);
    } catch (const std::exception& error) {
        throw Error("Cannot parse the schema {0}: {1}", path, error);
    }
    _parsed = parsed;
}

const Json& JsonSchema::Document() const
{
    return _parsed->document;
}

QStringList JsonSchema::Violations(const Json& value) const
{
    // Going through the text checks the value in the form that a receiver would parse.
    const auto sent = nlohmann::json::parse(value.dump());
    valijson::ValidationResults results;
    // With results to fill, the validator goes on after the first breach instead of stopping
    // there.
    if (valijson::Validator().validate(_parsed->schema, NlohmannJsonAdapter(sent), &results))
        return {};

    QStringList messages;
    for (const auto& error : results) {
        std::string place;
        for (const std::string& step : error.context)
            place += step;
        messages.append(Format("{0}: {1}", place, error.description));
    }
    return messages;
}

} // namespace kestrova
