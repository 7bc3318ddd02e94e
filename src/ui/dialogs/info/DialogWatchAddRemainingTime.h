#pragma once

#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

enum class TypesWatchAndWin
{
    Daily,
    Weekly
};

/// Counts down to the renewal of an advert limit.
class DialogWatchAddRemainingTime : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, remainingTime, RemainingTime, QString())

public:
    /// Starts the countdown from what the user's state says is left of that limit.
    void SetTypesWatchAndWin(TypesWatchAndWin limit);

protected:
    void OnUpdate(Seconds delta) override;

private:
    std::int64_t _endTime = 0;
};

} // namespace kestrova
