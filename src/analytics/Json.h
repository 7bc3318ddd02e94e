#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kestrova {

/// A JSON value whose objects keep the order of their fields. To build or read one, include JsonObject.h.
using Json = nlohmann::ordered_json;

} // namespace kestrova
