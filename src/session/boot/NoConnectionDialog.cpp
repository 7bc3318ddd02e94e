#include "session/boot/NoConnectionDialog.h"

#include "core/Async.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

NoConnectionDialog::~NoConnectionDialog()
{
    Destroy(_dialog);
}

void NoConnectionDialog::Show()
{
    _isWanted = true;
    if (_dialog)
        return;
    _dialog = &Dialogs::Show(DialogOkayType::NoConnection);
    const auto retry = [this](DialogOkay* tapped) {
        if (tapped != _dialog)
            return;
        _isWanted = false;
        _dialog.clear();
        Retry.Raise();
    };
    _dialog->BtnOkClicked.Subscribe(this, retry);
    _dialog->BtnClosedClicked.Subscribe(this, retry);
    // The entry screen, for one, clears every dialog as it opens: a connection lost during the sign-out would leave
    // the player there with no connection and nothing that restores it.
    connect(_dialog, &QObject::destroyed, this, [this] {
        if (_isWanted)
            ShowAgain();
    });
}

Task<> NoConnectionDialog::ShowAgain()
{
    co_await NextFrame();
    if (_isWanted)
        Show();
}

void NoConnectionDialog::Close()
{
    _isWanted = false;
    if (const auto dialog = std::exchange(_dialog, nullptr))
        dialog->DeActivate();
}

} // namespace kestrova
