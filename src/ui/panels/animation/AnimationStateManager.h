#pragma once

#include "net/MyObject.h"

namespace kestrova {

/// Lets a template's animation tell the code how far it has come: `ScriptAction { script:
/// states.animationStateChange(1) }`.
class AnimationStateManager : public MyObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void animationStateChange(int reached) { AnimationStateChanged.Raise(reached); }

    Event<int> AnimationStateChanged;
};

} // namespace kestrova
