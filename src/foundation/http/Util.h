#pragma once

#include "core/Task.h"

#include <QJsonObject>

namespace kestrova::Util {

struct Payload
{
    int statusCode = 0;
    /// Absent unless the status is one of success.
    std::optional<QJsonObject> response;
};

/// One GET whose body is a JSON object. It fails without an answer, on an error status and on any other body.
Task<Payload> SendGetRequest(QString url);

} // namespace kestrova::Util
