/*
 * In a development build, registers the console and the services that fill it.
 */
#include "core/Build.h"
#include "screens/debug/DebugConsole.h"
#include "screens/debug/DebugOptions.h"
#include "screens/debug/ServiceOptions.h"

namespace kestrova {

void RegisterDebugFeature(ServiceStack& services)
{
    if (!DevelopmentBuild)
        return;
    // The console comes first, because the constructors below add to it.
    services.Add<DebugConsole>();
    services.Add<DebugOptions>();
    services.Add<ServiceOptions>();
}

} // namespace kestrova
