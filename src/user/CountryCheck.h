#pragma once

#include "core/Task.h"
#include "protocol/Record.h"

namespace kestrova {

/// Whether the user may see content that is limited by country: yes, unless the server's "allowedCountries" is a list
/// without the user's country, or cannot be read. It never fails.
Task<bool> ParseAllowedCountries(OptionalMap<QString, OptionalText> additionalConfigs);

} // namespace kestrova
