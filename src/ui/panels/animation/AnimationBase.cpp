/*
 * Turns the steps that a template declares into tweens. Sequence() asks each step for its tween in
 * list order and joins or appends it, so they are all built before the sequence is returned.
 * Scaling and fading tween one property, while a transition computes the item's position itself.
 */
#include "ui/panels/animation/AnimationBase.h"

#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"

namespace kestrova {

namespace {

/// Where a transition starts, in screen widths and heights, by FromAnimationType.
constexpr std::array<QPointF, 8> TransitionStarts{
    {{0.5, -0.5}, {0.5, 1.5}, {-1.5, 0.5}, {1.5, 0.5}, {-1.5, -0.5}, {1.5, -0.5}, {-1.5, 1.5}, {1.5, 1.5}}};
constexpr double JumpHeight = 1;

} // namespace

Tween AnimationBase::Sequence(QObject* owner, const QList<AnimationBase*>& steps)
{
    const Tween sequence = Tween::Sequence(owner);
    for (const AnimationBase* step : steps) {
        if (step->panelAnimationType == Join)
            sequence.Join(step->CreateTween());
        else
            sequence.Append(step->CreateTween());
    }
    return sequence;
}

Tween ScaleAnimation::CreateTween() const
{
    return Tween::Scale(targetTransform, toScale, Seconds(duration)).From(fromScale).SetEase(static_cast<Ease>(ease));
}

Tween FadeAnimation::CreateTween() const
{
    return Tween::Fade(targetTransform, toOpacity, Seconds(duration))
        .From(fromOpacity)
        .SetEase(static_cast<Ease>(ease));
}

Tween TransitionAnimation::CreateTween() const
{
    const QQuickItem* screen = Stage::Instance()->Canvas();
    const QPointF share = TransitionStarts.at(static_cast<size_t>(fromAnimationType));
    const QPointF from(share.x() * screen->width(), share.y() * screen->height());
    const QPointF to = screen->boundingRect().center();
    const double arc = transitionType == Jump ? JumpHeight : 0;
    // The factor 4p(1 - p) is 0 at both ends and 1 at p = 0.5, so a jump is highest halfway. On a
    // 1000 by 800 screen, Top starts at (500, -400), and a Move is at (500, 0) halfway.
    const auto place = [=, item = animTransform](double progress) {
        SetCentreIn(item, screen, from + (to - from) * progress - QPointF(0, 4 * arc * progress * (1 - progress)));
    };
    // Places the item while the tween is being built, so in an appended step it already waits off
    // screen.
    place(0);
    return Tween::Value(animTransform, 0, 1, Seconds(duration), place);
}

} // namespace kestrova
