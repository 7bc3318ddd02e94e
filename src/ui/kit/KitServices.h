#pragma once

namespace kestrova {

class ServiceStack;

/// Loads the typefaces and gives the stage's window the theme's ground.
void AddKitServices(ServiceStack& services);

} // namespace kestrova
