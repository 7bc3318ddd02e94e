#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/season/Season.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

// Fills the empty slots, the coach and the captaincy with fit members, within the budget and the club limit.
// Those already picked stay; the golden slot is left to the player.
std::optional<AutoFillSquadErrorCodes> AutoFill(Squad& squad, const Season& season, const Account& account,
                                                Random random);

} // namespace kestrova::devserver
