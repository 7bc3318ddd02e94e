/*
 * Registers the list's request service and the provider that opens its panel with a record. The
 * parent is a function, so the squad screen is looked up when needed, not at registration.
 */
#include "game/squad/ISquadScreen.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/footballer_list/paging/FootballerListRequests.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterFootballerListFeature(ServiceStack& services)
{
    services.Add<FootballerListRequests>();
    Providers::WithData<PanelPlayerSelection, PanelFootballerSelectProvider::Data>(
        PanelTypes::FootballerSelect, &PanelPlayerSelection::SetData,
        {.parent = [] { return dynamic_cast<QQuickItem*>(ISquadScreen::Find()); }});
}

} // namespace kestrova
