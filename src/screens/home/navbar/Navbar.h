#pragma once

#include "core/Service.h"
#include "engine/tween/Tween.h"
#include "screens/home/navbar/NavbarButton.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The bar at the bottom, above the screens. A tap opens a button's screen; whether the bar shows, and where its
/// highlight stands, follows the screen that has come up.
class Navbar : public InnerPanel, public Findable<Navbar>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, slidingBackground)
    FIELD_LIST(NavbarButton, navButtons)

public:
    /// Null for a type that no button carries.
    NavbarButton* GetNavbarButton(NavbarButtonType buttonType) const;
    /// For tutorials to point at.
    QQuickItem* GetCurrentSelection() const { return slidingBackground; }
    NavbarButtonType ActiveNavbarButtonType() const { return _activeNavbarButtonType; }

    /// What a tap on the button does. Nobody needs to await it.
    Task<> SelectElement(NavbarButtonType buttonType);

    /// The highlight has arrived under this button.
    static inline Event<NavbarButtonType> PositionChanged;

protected:
    void Registration() override;

private:
    void OnPanelActivated(BasePanel* panel);
    void OnPanelDeactivated(BasePanel* panel);
    void AdjustNavigationPosition(NavbarButtonType buttonType);
    void RestartNavbarSetting();

    NavbarButtonType _activeNavbarButtonType{};
    Tween _slide;
};

} // namespace kestrova
