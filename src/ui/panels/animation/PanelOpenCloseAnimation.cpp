/*
 * Slides the item from its template position onto the target's centre when the opened state is
 * reported, then sets _isAnimationPlayed. A later showing replays the slide, while the first one
 * leaves it to the report.
 */
#include "ui/panels/animation/PanelOpenCloseAnimation.h"

#include "engine/tween/Tween.h"

namespace kestrova {

namespace {
constexpr int OpenedState = 1;
constexpr Seconds OpenStepTime = 500ms;
} // namespace

void PanelOpenCloseAnimation::Initialize()
{
    MyUI::Initialize();
    _defaultPos = position();
}

void PanelOpenCloseAnimation::Registration()
{
    MyUI::Registration();
    animationStateManager->AnimationStateChanged.Subscribe(this, &PanelOpenCloseAnimation::OnAnimationStateChanged);
}

void PanelOpenCloseAnimation::OnShown()
{
    MyUI::OnShown();
    // The flag must be cleared before the call, which returns at once while it is set.
    if (std::exchange(_isAnimationPlayed, false))
        OnAnimationStateChanged(OpenedState);
}

Task<> PanelOpenCloseAnimation::OnAnimationStateChanged(int reached)
{
    if (reached != OpenedState || _isAnimationPlayed)
        co_return;
    // A position is a top-left corner, so half the item's size comes off: centre (300, 200) and
    // size 100 by 40 give (250, 180).
    const QPointF end = CentreIn(target, parentItem()) - boundingRect().center();
    setPosition(_defaultPos);
    co_await Tween::Move(this, end, OpenStepTime).SetEase(Ease::InOutQuad);
    if (isMain && imgIcon)
        Tween::Fade(imgIcon, 1, OpenStepTime).From(0.0).SetDelay(OpenStepTime).SetEase(Ease::Linear);
    _isAnimationPlayed = true;
}

} // namespace kestrova
