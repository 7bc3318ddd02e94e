#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// A page of text over the screen it is opened from, such as the terms of use; its back button closes it. Its
/// template is a NoticePage.
class NoticePanel : public InnerPanel
{
    Q_OBJECT
    QML_ANONYMOUS
    FIELD(Button, btnBackToPrevPanel)

protected:
    void Registration() override
    {
        InnerPanel::Registration();
        btnBackToPrevPanel->Clicked.Subscribe(this, &NoticePanel::DeActivate);
    }
};

} // namespace kestrova
