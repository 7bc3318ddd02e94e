#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/data/RewardPanelData.h"

namespace kestrova {

/// The user picks a box, which opens on a code to copy. It cannot be closed before that.
class DialogLuckBox : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(Button, boxButtons)
    FIELD(Button, btnClose)
    FIELD(Button, btnCopy)
    FIELD(Label, txtCode)
    FIELD(Label, txtSubtitle)
    FIELD(Picture, imgTitle)
    STATE(bool, picked, Picked, false)
    // The reveal: the box shakes, its lid flies off and the confetti falls, each from 0 to 1.
    STATE(double, shake, Shake, 0)
    STATE(double, lid, Lid, 0)
    STATE(double, confetti, Confetti, 0)
    STATE(bool, revealed, Revealed, false)

public:
    void SetData(const PanelLuckyBallProvider::Data& data);

protected:
    void Registration() override;

private:
    void PlayReveal();
    void CopyCode();
};

} // namespace kestrova
