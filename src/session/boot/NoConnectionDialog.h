#pragma once

#include "core/Event.h"

namespace kestrova {

class DialogOkay;

/// Shows the no-connection dialog, one at a time, and reports the first tap on either of its buttons.
class NoConnectionDialog : public QObject
{
public:
    ~NoConnectionDialog() override;

    void Show();
    void Close();

    Event<> Retry;

private:
    /// Null again from the tap on, so that a retry that fails at once gets a dialog of its own.
    QPointer<DialogOkay> _dialog;
};

} // namespace kestrova
