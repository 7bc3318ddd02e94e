#pragma once

namespace kestrova {

class ServiceStack;

/// Adds the user's state and the account service. The foundation's services come before them.
void AddUserServices(ServiceStack& services);

} // namespace kestrova
