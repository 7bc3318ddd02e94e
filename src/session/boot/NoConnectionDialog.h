#pragma once

#include "core/Event.h"
#include "core/Task.h"

namespace kestrova {

class DialogOkay;

/// Shows the no-connection dialog, one at a time, and reports the first tap on either of its buttons. Until then, or
/// until it is closed, the dialog comes back whenever something else sweeps it away.
class NoConnectionDialog : public QObject
{
public:
    ~NoConnectionDialog() override;

    void Show();
    void Close();

    Event<> Retry;

private:
    Task<> ShowAgain();

    /// Null again from the tap on, so that a retry that fails at once gets a dialog of its own.
    QPointer<DialogOkay> _dialog;
    bool _isWanted = false;
};

} // namespace kestrova
