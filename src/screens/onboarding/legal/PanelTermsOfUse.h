#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The terms of use, over the screen they are opened from.
class PanelTermsOfUse : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBackToPrevPanel)

protected:
    void Registration() override
    {
        InnerPanel::Registration();
        btnBackToPrevPanel->Clicked.Subscribe(this, &PanelTermsOfUse::DeActivate);
    }
};

} // namespace kestrova
