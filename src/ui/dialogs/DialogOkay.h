#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/StandardDialog.h"

namespace kestrova {

/// The one-button dialog. An OkayFrame in the template hands it the buttons (through its OkayParts) and shows the
/// texts; a template with a plain DialogFrame assigns them itself.
class DialogOkay : public StandardDialog
{
    Q_OBJECT
    QML_ELEMENT
    /// Only a template without an OkayFrame may leave it out.
    OPTIONAL_FIELD(Button, btnOk)
    // These two close the dialog whether or not AutoClose() is on; the backdrop only if it is Closable().
    FRAME_FIELD(Button, btnClosed)
    FRAME_FIELD(Button, btnBackdrop)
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
    friend class OkayParts;

    void OnBtnOkClicked();
    void OnBtnClosedClicked();
};

/// What an OkayFrame hands its DialogOkay.
class OkayParts : public DialogPart
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, ok)
    FIELD(Button, closed)
    FIELD(Button, backdrop)

protected:
    void HandTo(Dialog& dialog) override;
};

} // namespace kestrova
