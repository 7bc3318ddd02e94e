#pragma once

#include "core/Task.h"

namespace kestrova {

/// Has both alphabets drawn out of sight, soon after the first frame. Qt copies a typeface's whole glyph texture
/// whenever a new letter makes it grow, which would otherwise hold up the first open of most screens.
Task<> WarmUpGlyphs();

} // namespace kestrova
