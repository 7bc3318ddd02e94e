#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Congratulates the user on last week's place in the ranking.
class DialogFirstThree : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTitle)
    FIELD(Label, txtSubtitle)
    FIELD(Label, txtDescription)
    FIELD(Button, btnOk)
    /// Whether the place is among the first thousand, which earns the trophy.
    STATE(bool, ranked, Ranked, true)

public:
    void SetData(const ReceiveFirstThreeData& result);
    QQuickItem* ButtonObject() const { return btnOk; }

    Event<DialogFirstThree*> BtnOkClicked;

protected:
    void Registration() override;
};

} // namespace kestrova
