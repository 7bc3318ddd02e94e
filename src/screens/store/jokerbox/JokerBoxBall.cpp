/*
 * Runs one tween for both moves, 900 ms to open and 600 ms to drop, and reports at the end of
 * either.
 */
#include "screens/store/jokerbox/JokerBoxBall.h"

#include "engine/tween/Tween.h"

namespace kestrova {

Task<> JokerBoxBall::Play(bool drop)
{
    SetDropping(drop);
    btn->SetInteractable(false);
    co_await Tween::Value(this, 0, 1, drop ? 600ms : 900ms, [this](double value) { SetProgress(value); })
        .SetEase(drop ? QEasingCurve::InQuad : QEasingCurve::OutBack)
        .Finished({});
    SetOpened(!drop);
    AnimationStateChanged.Raise();
}

} // namespace kestrova
