#pragma once

namespace kestrova {

/// True in the `dev` and `test` presets, whatever their optimisation.
inline constexpr bool DevelopmentBuild = KESTROVA_DEVELOPMENT;

} // namespace kestrova
