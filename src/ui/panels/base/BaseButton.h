#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A button with a behaviour of its own. It follows the main canvas's input switch, wherever it stands.
class BaseButton : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)

public:
    Button* Btn() const { return btn; }

protected:
    void Registration() override;
    virtual void OnBtnClicked() = 0;
};

} // namespace kestrova
