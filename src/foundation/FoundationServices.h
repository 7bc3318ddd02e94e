#pragma once

namespace kestrova {

class ServiceStack;

/// Adds the foundation's services. Those of the platform, the engine and the connection come before them.
void AddFoundationServices(ServiceStack& services);

} // namespace kestrova
