#pragma once

#include "core/Error.h"

namespace kestrova {

/// A one-shot request failed: with the server's error value, or without one when the connection was lost.
class ServerFetchException : public Error
{
public:
    explicit ServerFetchException(std::optional<std::uint8_t> code)
        : Error(code ? "The server answered with the error {0}." : "The server did not answer.", code), errorCode(code)
    {}

    std::optional<std::uint8_t> errorCode;
};

} // namespace kestrova
