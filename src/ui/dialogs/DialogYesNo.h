#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/StandardDialog.h"

namespace kestrova {

/// The two-button dialog. A YesNoFrame in the template assigns the buttons and shows the texts.
class DialogYesNo : public StandardDialog
{
    Q_OBJECT
    QML_ELEMENT
    OPTIONAL_FIELD(Button, btnNo)
    OPTIONAL_FIELD(Button, btnYes)
    /// Counts as "no".
    OPTIONAL_FIELD(Button, closeButton)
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
};

} // namespace kestrova
