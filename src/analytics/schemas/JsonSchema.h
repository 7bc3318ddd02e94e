#pragma once

#include "analytics/Json.h"

#include <QStringList>

#include <memory>

namespace kestrova {

/// A parsed JSON Schema (draft 7). Copies share it.
class JsonSchema
{
public:
    /// Throws when the file cannot be read or holds no schema.
    explicit JsonSchema(const QString& path);

    const Json& Document() const;
    /// One message for each way in which `value`, as it would be sent, breaks the schema.
    QStringList Violations(const Json& value) const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> _parsed;
};

} // namespace kestrova
