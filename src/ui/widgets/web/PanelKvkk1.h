#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The personal-data notice.
class PanelKvkk1 : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBackToPrevPanel)

protected:
    void Registration() override
    {
        InnerPanel::Registration();
        btnBackToPrevPanel->Clicked.Subscribe(this, &PanelKvkk1::DeActivate);
    }
};

} // namespace kestrova
