#pragma once

#include "engine/controls/Button.h"
#include "game/squad/model/JokerList.h"

namespace kestrova {

/// One entry of the pitch's jokers row. It is selected while the squad has its joker.
class JokerButton : public Button
{
    Q_OBJECT
    QML_ELEMENT
    /// The name of a JokerRewardTypes value; none for the entry that only leads to the store.
    SETTING(QString, joker, {})

public:
    using Button::Button;

    void Draw(const JokerList& weeklyJokers);
    const QString& Joker() const { return joker; }
};

} // namespace kestrova
