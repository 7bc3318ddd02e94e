#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// A screen on the way to signing in: no navigation bar, and a back button. Its template is a FormPage.
class FormPanel : public StandalonePanel
{
    Q_OBJECT
    QML_ANONYMOUS
    FIELD(Button, btnBack)

public:
    bool NavbarEnabled() const override { return false; }

protected:
    void Registration() override
    {
        StandalonePanel::Registration();
        btnBack->Clicked.Subscribe(this, &FormPanel::DeActivate);
    }
};

} // namespace kestrova
