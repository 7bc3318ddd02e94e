#pragma once

#include "core/Service.h"
#include "engine/controls/Label.h"
#include "net/MyObject.h"

namespace kestrova {

/// Lets the whole card game reach its counters, through Instance(). The state counter starts hidden.
class UIControl : public MyObject, public Findable<UIControl>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, stateCounter)
    FIELD(Label, stateCounterText)
    FIELD(Label, emojiCounterText)

public:
    QQuickItem* StateCounterPanel() const { return stateCounter; }
    Label* StateCounterText() const { return stateCounterText; }
    Label* EmojiCounterText() const { return emojiCounterText; }

protected:
    void Initialize() override
    {
        MyObject::Initialize();
        stateCounter->setVisible(false);
    }
};

} // namespace kestrova
