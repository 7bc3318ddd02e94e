#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Invites the user to become a legend, and leads to the store.
class DialogPanelJoinLegend : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)
    FIELD(Button, btnGetLegend)

protected:
    void Registration() override;

private:
    void OnGetLegend();
};

} // namespace kestrova
