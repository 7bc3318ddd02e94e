#pragma once

#include "screens/onboarding/OnboardingJourney.h"
#include "screens/settings/menu/PanelSideBar.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

/// A journey that starts on Home and goes through the side menu.
class SettingsJourney : public OnboardingJourney
{
public:
    void OpenMenu()
    {
        TapField("settingsButton");
        WaitFor<PanelSideBar>();
        Advance(PanelSideBar::SlideTime);
        Settle();
    }

    /// Taps an entry of the menu and waits for the screen of `type`, which has closed the menu.
    void OpenFromMenu(const char* entry, PanelTypes type)
    {
        OpenMenu();
        TapField(entry);
        WaitForScreen(type);
        WaitUntilGone<PanelSideBar>();
        Settle();
    }

    /// Whether the frontmost T shows one of its parts, which Field() would wait for in vain while hidden.
    template <class T = PanelSideBar>
    bool PartShown(const char* field) const
    {
        return Find<T>()->property(field).template value<QQuickItem*>()->isVisible();
    }

    void WaitForScreen(PanelTypes type)
    {
        Expect([type] { return StandalonePanelService::CurrentPanelType() == type; }, ToText(type));
    }
};

} // namespace kestrova
