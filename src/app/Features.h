#pragma once

namespace kestrova {

class ServiceStack;

/// Lets each feature of src/screens register its panels and add its services. The build writes the definition.
void RegisterFeatures(ServiceStack& services);

} // namespace kestrova
