#include "ui/dialogs/info/DialogComingSoon.h"

namespace kestrova {

void DialogComingSoon::Initialize()
{
    SetTitle(TextOr({}, "TXT_DIALOG_SOON_TITLE"));
    SetDescription(TextOr({}, "TXT_DIALOG_COMING_SOON_TEXT"));
    DialogOkay::Initialize();
}

void DialogComingSoon::Registration()
{
    // Here the backdrop is only another OK button, so the base must not treat it as a close button.
    for (Button* wayOut : {std::exchange(btnBackdrop, nullptr), btnClosed})
        wayOut->Clicked.Subscribe(btnOk, &Button::Click);
    DialogOkay::Registration();
}

} // namespace kestrova
