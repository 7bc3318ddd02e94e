#pragma once

namespace kestrova::MathUtils {

/// Maps `value` from one range to another, without clamping it.
constexpr float Remap(float value, float inMin, float inMax, float outMin, float outMax)
{
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

} // namespace kestrova::MathUtils
