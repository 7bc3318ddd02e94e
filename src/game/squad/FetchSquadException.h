#pragma once

#include "core/Error.h"

namespace kestrova {

/// The server refused a squad fetch or an auto-fill. An auto-fill's code is one of AutoFillSquadErrorCodes.
class FetchSquadException : public Error
{
public:
    explicit FetchSquadException(std::uint8_t errorCode)
        : Error("The server refused the squad request with code {0}.", errorCode), _errorCode(errorCode)
    {}

    std::uint8_t ErrorCode() const { return _errorCode; }

private:
    std::uint8_t _errorCode;
};

} // namespace kestrova
