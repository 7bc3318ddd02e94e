/*
 * Slides the toast in, waits and slides it out by tweens, and destroys it at the end of the way
 * out.
 */
#include "ui/dialogs/info/DialogToastFeedback.h"

namespace kestrova {

void DialogToastFeedback::Registration()
{
    Dialog::Registration();
    view->Clicked.Subscribe(this, [this] {
        // A second tap would start the way out again.
        SetInputEnabled(false);
        Leave();
    });
    _move = Tween::Sequence(this)
                .Append(Tween::To(this, "travel", 1.0, Seconds(tweenDuration)))
                .AppendInterval(1s)
                .OnComplete([this] { Leave(); });
}

void DialogToastFeedback::OnDestroy()
{
    OnDestroyed.Raise();
    Dialog::OnDestroy();
}

void DialogToastFeedback::Leave()
{
    // Otherwise the sequence would go on moving the same property.
    _move.Kill();
    // The time shrinks with the distance: tapped at a travel of 0.4, it leaves in 0.5 * 0.4 = 0.2
    // seconds.
    _move = Tween::To(this, "travel", 0.0, Seconds(tweenDuration * _travel)).SetEase(Ease::InQuad).OnComplete([this] {
        Destroy();
    });
}

} // namespace kestrova
