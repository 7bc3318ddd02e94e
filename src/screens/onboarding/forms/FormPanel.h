#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// A full screen without the navigation bar, whose back button closes it: a step on the way to signing in (its
/// template is a FormPage), or a page of text.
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
