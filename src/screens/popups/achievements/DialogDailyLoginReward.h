#pragma once

#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// The one-button dialog in the look of the daily-login reward.
class DialogDailyLoginReward : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
