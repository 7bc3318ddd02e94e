/*
 * Adds the service for dragging cards to the given service stack.
 */
#include "screens/pitch/drag/ViewPlayerDragService.h"

namespace kestrova {

void RegisterPitchFeature(ServiceStack& services)
{
    services.Add<ViewPlayerDragService>();
}

} // namespace kestrova
