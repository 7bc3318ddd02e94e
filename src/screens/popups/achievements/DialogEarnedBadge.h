#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "screens/popups/achievements/DialogBadgeScrollSwipe.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// One page for each newly earned badge. Its opener closes it.
class DialogEarnedBadge : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(DialogBadgeScrollSwipe, pages)
    FIELD(Button, btnClose)

public:
    void SetData(const std::vector<ReceiveDataDialogBadge>& badges);

    /// By the close button, and by stepping past the last page.
    Event<DialogEarnedBadge*> BtnCloseClicked;

protected:
    void Registration() override;
};

} // namespace kestrova
