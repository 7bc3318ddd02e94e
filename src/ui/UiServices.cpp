/*
 * Adds the kit's services first, then panel navigation, then the headers and deep links that
 * listen to it, and registers the widget providers at the end.
 */
#include "ui/UiServices.h"

#include "ui/kit/KitServices.h"
#include "ui/panels/headers/PanelHeaderService.h"
#include "ui/panels/links/DeepLinkManager.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "ui/widgets/WidgetProviders.h"

namespace kestrova {

void AddUiServices(ServiceStack& services)
{
    AddKitServices(services);
    services.Add<PanelService>();
    services.Add<StandalonePanelService>();
    services.Add<PanelHeaderService>();
    services.Add<DeepLinkManager>();
    RegisterWidgetProviders();
}

} // namespace kestrova
