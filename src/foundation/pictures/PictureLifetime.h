#pragma once

#include <chrono>
#include <optional>

namespace kestrova {

using Days = std::chrono::days;

/// How long a downloaded picture stays on disk, such as `Days(30)` or `30h`. Absent: for ever.
using PictureLifetime = std::optional<std::chrono::seconds>;

} // namespace kestrova
