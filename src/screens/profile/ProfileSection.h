#pragma once

#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class PanelProfile;

/// A part of the profile screen, which asks the screen around it whose team it shows.
class ProfileSection : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The screen that holds this section. It fails outside one.
    PanelProfile& Profile() const;
};

} // namespace kestrova
