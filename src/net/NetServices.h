#pragma once

namespace kestrova {

class ServiceStack;

/// Adds the connection and what belongs to it. Nothing connects yet. The platform's services come before them.
void AddNetServices(ServiceStack& services);

} // namespace kestrova
