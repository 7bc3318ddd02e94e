#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/StandardDialog.h"

namespace kestrova {

/// The one-button dialog. An OkayFrame in the template assigns the buttons and shows the texts.
class DialogOkay : public StandardDialog
{
    Q_OBJECT
    QML_ELEMENT
    OPTIONAL_FIELD(Button, btnOk)
    // These two close the dialog whether or not AutoClose() is on; the backdrop only if it is Closable().
    OPTIONAL_FIELD(Button, btnClosed)
    OPTIONAL_FIELD(Button, btnBackdrop)
    STATE(QString, btnText, BtnText, QString())

public:
    using VariantType = DialogOkayType;

    static bool IsAlert(int variant);

    DialogOkayType Type() const { return static_cast<DialogOkayType>(Variant()); }
    Button* BtnOk() const { return btnOk; }

    Event<DialogOkay*> BtnOkClicked;
    Event<DialogOkay*> BtnClosedClicked;

protected:
    void Initialize() override;
    void Registration() override;

private:
    void OnBtnOkClicked();
    void OnBtnClosedClicked();
};

} // namespace kestrova
