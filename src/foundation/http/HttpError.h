#pragma once

#include "core/Error.h"

namespace kestrova {

/// A request that got no answer, or an error status.
class HttpClientException : public Error
{
public:
    explicit HttpClientException(const QString& reason, int status = 0) : Error(reason), statusCode(status) {}

    /// 0 where nothing answered.
    int statusCode;
};

} // namespace kestrova
