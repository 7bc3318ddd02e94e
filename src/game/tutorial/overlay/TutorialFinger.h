#pragma once

#include "engine/scene/SceneObject.h"
#include "game/tutorial/TutorialStep.h"

#include <QPointer>

namespace kestrova {

/// The finger that points at a step's target: it stands a little outside the target's edge, its tip turned to it.
/// Its origin is its tip, and its art hangs below it.
class TutorialFinger : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, clickFinger)
    FIELD(QQuickItem, swipeFinger)
    /// How far outside the edge the tip stays.
    SETTING(double, standOff, 20)

public:
    enum class FingerState
    {
        NONE,
        CLICK,
        SWIPE
    };

    void SetData(Directions fingerDirection, QQuickItem* targetRect, bool isSwipeFinger);
    void SetFingerState(FingerState fingerState);
    bool IsReady() const { return _isReady; }
    /// Follows the target, if it is still there.
    void Place();

protected:
    void OnCreate() override { SetFingerState(FingerState::NONE); }

private:
    Directions _fingerDirection = Directions::None;
    QPointer<QQuickItem> _fingerTargetRect;
    bool _isReady = false;
};

} // namespace kestrova
