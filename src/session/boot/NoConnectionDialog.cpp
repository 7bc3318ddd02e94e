#include "session/boot/NoConnectionDialog.h"

#include "ui/dialogs/Dialogs.h"

namespace kestrova {

NoConnectionDialog::~NoConnectionDialog()
{
    Destroy(_dialog);
}

void NoConnectionDialog::Show()
{
    if (_dialog)
        return;
    _dialog = &Dialogs::Show(DialogOkayType::NoConnection);
    const auto retry = [this](DialogOkay* tapped) {
        if (tapped != _dialog)
            return;
        _dialog.clear();
        Retry.Raise();
    };
    _dialog->BtnOkClicked.Subscribe(this, retry);
    _dialog->BtnClosedClicked.Subscribe(this, retry);
}

void NoConnectionDialog::Close()
{
    if (const auto dialog = std::exchange(_dialog, nullptr))
        dialog->DeActivate();
}

} // namespace kestrova
