#pragma once

#include "ui/dialogs/DialogYesNo.h"

namespace kestrova {

/// Offers another go at the quiz for watching an advert, and shows how many have been watched.
class DialogWatchAndWinQuiz : public DialogYesNo
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, counterString, CounterString, QString())
};

} // namespace kestrova
