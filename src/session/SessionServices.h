#pragma once

namespace kestrova {

class ServiceStack;

/// Adds what coordinates a session. Nothing connects until the game scene is loaded.
void AddSessionServices(ServiceStack& services);

} // namespace kestrova
