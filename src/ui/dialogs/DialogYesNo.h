#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/StandardDialog.h"

namespace kestrova {

/// The two-button dialog. A YesNoFrame in the template hands it the buttons (through its YesNoParts) and shows the
/// texts; a template with a plain DialogFrame assigns them itself.
class DialogYesNo : public StandardDialog
{
    Q_OBJECT
    QML_ELEMENT
    /// Counts as "no".
    FRAME_FIELD(Button, closeButton)
    /// The joker chooser answers "no" with its close button, which it assigns here too.
    FRAME_FIELD(Button, btnNo)
    /// Only the joker chooser, whose choices are its jokers, leaves this out.
    OPTIONAL_FIELD(Button, btnYes)
    STATE(QString, txtButtonYes, TxtButtonYes, QString())
    STATE(QString, txtButtonNo, TxtButtonNo, QString())

public:
    using VariantType = DialogYesNoType;

    DialogYesNoType Type() const { return static_cast<DialogYesNoType>(Variant()); }
    Button* BtnYes() const { return btnYes; }
    Button* BtnNo() const { return btnNo; }
    void SetYesBtnInteractable(bool interactable);
    void SetNoBtnInteractable(bool interactable);

    /// Completes at the next button: true for yes. It is cancelled if the dialog goes unanswered.
    Task<bool> NextAnswer();

    Event<DialogYesNo*> BtnYesClicked;
    Event<DialogYesNo*> BtnNoClicked;

protected:
    void Initialize() override;
    void Registration() override;

    virtual void OnBtnNoClicked();
    virtual void OnBtnYesClicked();

private:
    friend class YesNoParts;
};

/// What a YesNoFrame hands its DialogYesNo.
class YesNoParts : public DialogPart
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, yes)
    FIELD(Button, no)
    FIELD(Button, close)

protected:
    void HandTo(Dialog& dialog) override;
};

} // namespace kestrova
