#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Tells how to read the fixtures: the local kick-off times, the mark of a time not yet set, and where a match goes
/// once it has started. Its one button closes it.
class DialogMatchCenterFixture : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)

public:
    static DialogMatchCenterFixture& Show();

protected:
    void Registration() override;

private:
    void OnBtnClose();
};

} // namespace kestrova
