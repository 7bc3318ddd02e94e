#pragma once

#include <cstdint>

namespace kestrova {

/// Records a granted claim of the women's league's budget in the player's state, and reports it to the data stream.
/// Every screen that offers the claim answers the server's grant through this.
void RecordWomenLeagueClaim(std::uint32_t amount);

} // namespace kestrova
