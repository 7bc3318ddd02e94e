#pragma once

#include "devserver/accounts/Account.h"

namespace kestrova::devserver {

struct World;

// Finds the account with a played season behind it, or makes it; its credentials follow the options.
Account& SeedDemoAccount(World& world);

} // namespace kestrova::devserver
