/*
 * Dresses the one-button dialog in the look of its type and turns clicks into its two events. A
 * click is raised before the dialog begins to close, so listeners still find it open.
 */
#include "ui/dialogs/DialogOkay.h"

#include "ui/dialogs/looks/DialogLooks.h"

namespace kestrova {

bool DialogOkay::IsAlert(int variant)
{
    const auto type = static_cast<DialogOkayType>(variant);
    return type == DialogOkayType::NoConnection || type == DialogOkayType::Versioncontrol;
}

void DialogOkay::Initialize()
{
    StandardDialog::Initialize();
    const DialogLook& look = LookOf(Type());
    Apply(look);
    // The fallback is the look's own accept label, or TXT_OK where the look has none.
    SetBtnText(TextOr(_btnText, look.accept ? look.accept : "TXT_OK"));
}

void DialogOkay::Registration()
{
    StandardDialog::Registration();
    if (btnOk)
        btnOk->Clicked.Subscribe(this, &DialogOkay::OnBtnOkClicked);
    // Unlike btnOk, this button is required, so it is used without a test.
    btnClosed->Clicked.Subscribe(this, &DialogOkay::OnBtnClosedClicked);
    // A subclass that gives the backdrop another role empties it first.
    if (btnBackdrop) {
        // Closable() is asked at each click, so a change made while the dialog is open takes
        // effect.
        btnBackdrop->Clicked.Subscribe(this, [this] {
            if (Closable())
                OnBtnClosedClicked();
        });
    }
}

void OkayParts::HandTo(Dialog& dialog)
{
    auto& okay = As<DialogOkay>(dialog);
    okay.btnOk = ok;
    okay.btnClosed = closed;
    okay.btnBackdrop = backdrop;
}

void DialogOkay::OnBtnOkClicked()
{
    BtnOkClicked.Raise(this);
    CloseIfAutomatic();
}

void DialogOkay::OnBtnClosedClicked()
{
    BtnClosedClicked.Raise(this);
    DeActivate();
}

} // namespace kestrova
