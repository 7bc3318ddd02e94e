#pragma once

#include "protocol/ErrorCodes.h"

namespace kestrova {

/// Tells the user why the edited squad did not take a footballer or a coach. `freedPrice` is the price of the one whom
/// he was to replace, which counts towards what the user could have spent.
void ShowPickRefusal(SetSquadErrorCodes refusal, qint64 freedPrice = 0);

} // namespace kestrova
