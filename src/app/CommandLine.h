#pragma once

#include "platform/PlatformServices.h"

#include <variant>

namespace kestrova {

/// What to print and end with, instead of starting the client.
struct EarlyExit
{
    int code = 0;
    QString message;
};

/// Reads the program's arguments, its name first.
std::variant<PlatformOptions, EarlyExit> ParseCommandLine(const QStringList& arguments);

} // namespace kestrova
