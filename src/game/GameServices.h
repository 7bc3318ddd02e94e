/*
 * Declares the call that adds the game's services to a stack.
 */
#pragma once

namespace kestrova {

class ServiceStack;

void AddGameServices(ServiceStack& services);

} // namespace kestrova
