#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/season/Season.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

inline constexpr int FormationCount = 7;
inline constexpr int FirstBenchSlot = 11;
inline constexpr int GoldenSlot = 15;

QString FormationName(int formation);
// Slots run from the goalkeeper to the forwards, then one substitute of each role, then the golden substitute,
// who is a midfielder. The client's formation presets say the same.
Role RoleOfSlot(int formation, int slot);

int ClubLimit(const Jokers& jokers);
std::int64_t CostOf(const Squad& squad, const Season& season, const Jokers& jokers);

// Why the account may not save this squad, if anything.
std::optional<SetSquadErrorCodes> CheckSquad(const Squad& squad, const Season& season, const Account& account);

} // namespace kestrova::devserver
