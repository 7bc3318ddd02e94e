#pragma once

namespace kestrova {

class ServiceStack;

/// Adds navigation and what listens to it. The analytics services come before them, the features' providers after.
void AddUiServices(ServiceStack& services);

} // namespace kestrova
