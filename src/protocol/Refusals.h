#pragma once

#include <cstdint>
#include <optional>

namespace kestrova {

// Whether a yes-or-no answer without an error says no: the server did not do what was asked, so a screen shows its
// failure rather than its success. An absent answer is no refusal.
template <typename YesOrNo, typename Number>
constexpr bool SaysNo(const YesOrNo& answer, const std::optional<Number>& error)
{
    return !error && answer == false;
}

// Such a refusal as the feature's error `code`, for a screen whose error look tells it best; any other answer keeps
// its own error.
template <typename Codes, typename YesOrNo>
constexpr std::optional<std::uint8_t> RefusedAs(const YesOrNo& answer, std::optional<std::uint8_t> error, Codes code)
{
    return SaysNo(answer, error) ? std::optional(static_cast<std::uint8_t>(code)) : error;
}

} // namespace kestrova
