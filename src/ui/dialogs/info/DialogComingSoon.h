#pragma once

#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Says that a feature has not started yet. Every way out counts as its OK button.
class DialogComingSoon : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialize() override;
    void Registration() override;
};

} // namespace kestrova
