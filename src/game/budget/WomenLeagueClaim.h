#pragma once

#include <cstdint>
#include <optional>

namespace kestrova {

/// The server's answer to a claim of the women's league's budget, which every screen that offers the claim shares:
/// a grant is recorded in the player's state, reported to the data stream and told; a refusal is named. True for a
/// grant.
bool AnswerWomenLeagueClaim(std::optional<std::uint32_t> amount, std::optional<std::uint8_t> error);

} // namespace kestrova
