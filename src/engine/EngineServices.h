#pragma once

#include <QSize>

namespace kestrova {

class ServiceStack;

/// Adds the engine's services. The frame loop and AppLifecycle come before them.
void AddEngineServices(ServiceStack& services, QSize windowSize);

} // namespace kestrova
