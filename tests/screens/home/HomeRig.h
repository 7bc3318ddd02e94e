#pragma once

#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

/// Stands in for a screen that Home leads to.
class StandInScreen : public StandalonePanel, public INavbarElement
{
public:
    bool NavbarEnabled() const override { return traits.hasNavbar; }
    bool IgnoreJoinStack() const override { return traits.isOverlay; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return traits.button; }

    struct Traits
    {
        kestrova::NavbarButtonType button = kestrova::NavbarButtonType::Home;
        bool hasNavbar = true;
        bool isOverlay = false;
    };
    Traits traits;
};

/// A journey in which the screens around Home can be replaced, and every open is noted.
class HomeRig : public Journey
{
public:
    HomeRig()
    {
        PanelService::PanelActivated.Subscribe(&owner, [this](PanelTypes type, MyUI*, const PanelData& data) {
            opened.append(type);
            lastData = data;
        });
    }

    static void StandIn(PanelTypes type, StandInScreen::Traits traits = {})
    {
        const auto open = [traits] {
            auto* screen = new StandInScreen;
            screen->traits = traits;
            screen->setParent(BaseCanvas::Instance());
            screen->setParentItem(BaseCanvas::Instance());
            SceneObject::BeginTree(screen);
            return Completed(QPointer<MyUI>(screen));
        };
        PanelService::ProviderOf(type) = {.open = open, .openWithData = [open](const PanelData&) { return open(); }};
    }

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
