/*
 * Keeps the list of running tweens and moves them by the frame's time on each FrameLoop update.
 * Finished, killed and nested tweens leave the list at the end of an update.
 */
#include "engine/tween/TweenPlayer.h"

#include "core/FrameLoop.h"
#include "engine/tween/TweenNode.h"

namespace kestrova {

TweenPlayer::TweenPlayer()
{
    FrameLoop::Instance()->Updating.Subscribe(this, &TweenPlayer::Advance);
}

void TweenPlayer::KillWhere(const std::function<bool(const TweenNode&)>& matches, bool complete)
{
    // The loop runs over a copy because killing can run callbacks and resume waiters that start
    // new tweens.
    for (const auto& tween : std::vector(_tweens))
        if (!tween->nested && tween->IsAlive() && matches(*tween))
            tween->Kill(complete);
}

void TweenPlayer::Advance(Seconds delta)
{
    for (const auto& tween : std::vector(_tweens)) {
        if (tween->nested || tween->killed)
            continue;
        if (!tween->target) {
            // The target is gone, but those who await the tween must still be resumed.
            tween->Kill(false);
        } else if (!tween->paused && !tween->IsComplete()) {
            // A new tween stands at -1s; counting from zero makes its first frame move it by the
            // full delta.
            tween->Seek(std::max(tween->position, Seconds(0)) + delta);
            // Seek has already run onComplete here, so waiters resume after it.
            if (tween->IsComplete())
                tween->Kill(false);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->nested || tween->killed; });
}

} // namespace kestrova
