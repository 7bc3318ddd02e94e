#pragma once

#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// How a stand-in screen behaves.
struct StandInTraits
{
    kestrova::NavbarButtonType button = kestrova::NavbarButtonType::Home;
    bool hasNavbar = true;
    bool isOverlay = false;
};

/// Stands in for a screen: a journey opens it for every panel number that no feature provides, so that a test sees
/// the same when that screen comes, and a test may put it in place of a real one.
class StandInScreen : public StandalonePanel, public INavbarElement
{
public:
    bool NavbarEnabled() const override { return traits.hasNavbar; }
    bool IgnoreJoinStack() const override { return traits.isOverlay; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return traits.button; }

    using Traits = StandInTraits;
    Traits traits;

    /// From now on `type` opens a stand-in, with data or without.
    static void Provide(PanelTypes type, Traits traits = {});
};

} // namespace kestrova
