/*
 * Computes what a tween shows at a given time. Seek turns a time into a loop and a progress, and
 * Show eases the progress, writes the mixed value and passes the resulting time on to the steps,
 * which are nodes that seek in the same way. Position starts at -1s, which stands for not yet
 * begun and differs from being at time zero.
 */
#include "engine/tween/TweenNode.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

namespace kestrova {

namespace {

QColor MixColours(const QColor& from, const QColor& to, double share)
{
    // Curves that overshoot give shares beyond 0 to 1: from 0.2 to 1.0 at share 1.1 is 1.08, which
    // is clamped to 1.
    const auto mix = [share](float a, float b) { return std::clamp(float(a + (b - a) * share), 0.f, 1.f); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QVariant Mix(const QVariant& from, const QVariant& to, double share)
{
    // The end value's type decides how to mix; types without a case of their own are mixed as
    // doubles.
    switch (to.typeId()) {
    case QMetaType::QColor:
        return MixColours(from.value<QColor>(), to.value<QColor>(), share);
    case QMetaType::QPointF:
        return from.toPointF() * (1 - share) + to.toPointF() * share;
    case QMetaType::QSizeF:
        return from.toSizeF() * (1 - share) + to.toSizeF() * share;
    default:
        return std::lerp(from.toDouble(), to.toDouble(), share);
    }
}

} // namespace

Seconds TweenNode::Total() const
{
    // The delay counts once: 1s of delay and three loops of 2s make 7s.
    return loops < 0 ? Seconds(std::numeric_limits<double>::infinity()) : delay + duration * loops;
}

void TweenNode::Seek(Seconds time)
{
    // The microsecond forgives the rounding of summed offsets.
    time = time + 1us >= Total() ? Total() : std::max(time, Seconds(-1));
    const Seconds before = std::exchange(position, time);
    // A finished step is sought to the same total again and stops here, so its onComplete does not
    // run again each frame.
    if (!IsAlive() || time == before || (time < delay && before < delay))
        return;
    if (time < delay) {
        _loop = 0;
        RewindSteps(-1s);
        // A sequence is left out, because Show(0) would seek the steps at offset zero and run
        // callbacks there.
        if (write)
            Show(0);
        return;
    }

    // With a delay of 1s and loops of 2s, time 4.5s gives 1.75: loop 1 at progress 0.75, which
    // yoyo shows as 0.25.
    const double played = duration > 0s ? (time - delay) / duration : std::max(loops, 1);
    // At the end the division gives one loop too many, so the last index is used; two yoyo loops
    // end on index 1, back at the start value.
    const qint64 loop = IsComplete() || duration <= 0s ? std::max(loops, 1) - 1 : qint64(played);
    const auto backwards = [this](qint64 index) { return yoyo && index % 2 == 1; };
    if (loop > _loop) {
        // The loop being left is brought to its end first, so that steps near it are not skipped.
        // Without yoyo the steps are then rewound to play again.
        Show(backwards(_loop) ? 0 : 1);
        if (!yoyo)
            RewindSteps(-1s);
    }
    _loop = loop;
    const double progress = IsComplete() ? 1 : std::min(played - double(loop), 1.0);
    Show(backwards(loop) ? 1 - progress : progress);

    if (onUpdate && IsAlive())
        Guarded(onUpdate);
    // The checks are repeated because onUpdate may have killed the tween.
    if (onComplete && IsAlive() && IsComplete())
        Guarded(onComplete);
}

void TweenNode::Kill(bool complete)
{
    // The jump comes before the killed mark, since Seek does nothing on a dead node.
    if (complete && loops >= 0)
        Seek(Total());
    killed = true;
    Release();
}

void TweenNode::Release()
{
    // The source is swapped out before it is completed, so a second release meets a fresh one.
    std::exchange(finished, {}).SetResult();
}

void TweenNode::Show(double progress)
{
    if (!IsAlive())
        return;
    const double share = ease.valueForProgress(progress);
    if (write) {
        // The start is read at the first showing, so a step begins from where earlier steps left
        // the value.
        if (!start.isValid())
            start = read();
        // At the very end the given value is written as it is, without rounding from the mix.
        Guarded([&] { write(progress == 1 && share == 1 ? end : Mix(start, end, share)); });
    }
    const Seconds time = duration * share;
    RewindSteps(time);
    // Callbacks may kill the sequence or add steps, hence the index, the repeated check and the
    // copied step.
    for (size_t index = 0; index < steps.size() && IsAlive(); ++index)
        if (const Step step = steps[index]; time + 1us >= step.at)
            step.node->Seek(std::max(time - step.at, Seconds(0)));
}

/// Later steps are undone before earlier ones, so that the earliest start value is the one that stays.
void TweenNode::RewindSteps(Seconds time)
{
    for (auto index = std::ssize(steps) - 1; index >= 0; --index)
        if (const Step step = steps[index]; time + 1us < step.at)
            step.node->Seek(-1s);
}

} // namespace kestrova
