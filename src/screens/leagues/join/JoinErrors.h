#pragma once

#include <QString>

#include <cstdint>

namespace kestrova {

/// The message of a failed join: the errors that a player can act on have one of their own, the others that of any
/// refusal.
QString JoinErrorText(std::uint8_t code);

} // namespace kestrova
