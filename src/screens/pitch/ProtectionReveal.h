#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The overlay that introduces the week's protection card, and shields the pitch while the cards reveal it.
class ProtectionReveal : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnPlay)
    /// The introduction has given way to the cards.
    STATE(bool, playing, Playing, false)

public:
    Event<>& PlayClicked() { return btnPlay->Clicked; }
};

} // namespace kestrova
