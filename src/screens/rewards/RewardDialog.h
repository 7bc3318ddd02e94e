#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// A popup in which a ball bursts into the prize. Its button is out of reach until the prize is there.
class RewardDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, okButton)
    FIELD(QQuickItem, ball)
    /// What shakes as the ball bursts.
    FIELD(QQuickItem, content)
    // Both run from 0 to 1 after the burst.
    STATE(double, confetti, Confetti, 0)
    STATE(double, prize, Prize, 0)
    STATE(bool, revealed, Revealed, false)

public:
    /// For a tutorial to point at.
    QQuickItem* OkButtonObject() const { return okButton; }

protected:
    void Registration() override;
    virtual void OnRevealed() {}
    virtual void OnOk() = 0;

private:
    void PlayReveal();
};

} // namespace kestrova
