/*
 * Records each panel activation from the constructor on, so a test can tell which screen a tap
 * opened and with what data. StandIn has to come before the tap that opens the screen, and
 * GoBackToHome needs a standalone panel to close.
 */
#pragma once

#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "support/journey/Journey.h"
#include "support/journey/StandInScreen.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

/// A journey in which the screens around Home can be replaced, and every open is noted.
class HomeRig : public Journey
{
public:
    HomeRig()
    {
        PanelService::PanelActivated.Subscribe(&owner, [this](PanelTypes type, MyUI*, const PanelData& data) {
            opened.append(type);
            // Holds the newest activation's data only, so it should be read before another panel
            // opens.
            lastData = data;
        });
    }

    static void StandIn(PanelTypes type, StandInScreen::Traits traits = {}) { StandInScreen::Provide(type, traits); }

    void WaitForScreen(PanelTypes type)
    {
        Expect([type] { return StandalonePanelService::CurrentPanelType() == type; }, ToText(type));
    }

    void GoBackToHome()
    {
        StandalonePanelService::CurrentStandalonePanel()->DeActivate();
        WaitForScreen(PanelTypes::Home);
        Settle();
    }

    QList<PanelTypes> opened;
    PanelData lastData;
};

} // namespace kestrova
