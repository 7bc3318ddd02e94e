/*
 * Builds animations and sequences as nodes that TweenPlayer moves along, and hands callers light
 * handles to them. The factories end in Begin, which registers a node with the player; Between
 * then gives it a way to read its start and write its values. Setters and sequence steps go
 * through Change, which has no effect once the node is killed or its target is gone, so calls can
 * be chained without checking. A sequence is a node with no write function whose duration grows as
 * steps are inserted.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenPlayer.h"

#include <QMetaProperty>
#include <QQuickItem>

namespace kestrova {

Tween Tween::Begin(QObject* target, Seconds duration)
{
    auto node = std::make_shared<TweenNode>();
    node->target = target;
    // A negative duration becomes zero, which makes the value jump to its end in one step.
    node->duration = std::max(duration, Seconds(0));
    TweenPlayer::Instance()->Add(node);
    return Tween(std::move(node));
}

Tween Tween::Between(QObject* target, QVariant end, Seconds duration, std::function<QVariant()> read,
                     std::function<void(const QVariant&)> write)
{
    // With a null target the fresh node is not alive, so it gets no functions here and the player
    // drops it at its next update.
    return Begin(target, duration).Change([&](TweenNode& node) {
        node.end = std::move(end);
        node.read = std::move(read);
        node.write = std::move(write);
    });
}

Tween Tween::To(QObject* target, const char* property, QVariant end, Seconds duration)
{
    const QMetaObject* type = Require(target, "The tween's target").metaObject();
    const QMetaProperty animated = type->property(type->indexOfProperty(property));
    // An unknown name gives index -1 and an invalid property, which is not writable, so a misspelt
    // name and a read-only property both fail here and not during playback.
    if (!animated.isWritable())
        throw Error("{0} has no property {1} to tween", type->className(), property);
    // The lambdas can hold the raw pointer because the node watches its target through a QPointer
    // and calls neither once that is null.
    return Between(
        target, std::move(end), duration, [=] { return animated.read(target); },
        [=](const QVariant& value) { animated.write(target, value); });
}

Tween Tween::Value(QObject* owner, double start, double end, Seconds duration, std::function<void(double)> apply)
{
    // The fixed start is returned by the read function, since there is no property to take it
    // from.
    return Between(
        owner, end, duration, [start] { return start; },
        [apply = std::move(apply)](const QVariant& value) { apply(value.toDouble()); });
}

Tween Tween::Fade(QQuickItem* item, double opacity, Seconds duration)
{
    return To(item, "opacity", opacity, duration);
}

Tween Tween::Scale(QQuickItem* item, double scale, Seconds duration)
{
    return To(item, "scale", scale, duration);
}

Tween Tween::Rotate(QQuickItem* item, double degrees, Seconds duration)
{
    return To(item, "rotation", degrees, duration);
}

Tween Tween::MoveX(QQuickItem* item, double x, Seconds duration)
{
    return To(item, "x", x, duration);
}

Tween Tween::MoveY(QQuickItem* item, double y, Seconds duration)
{
    return To(item, "y", y, duration);
}

Tween Tween::Move(QQuickItem* item, QPointF position, Seconds duration)
{
    return Between(
        item, position, duration, [item] { return item->position(); },
        [item](const QVariant& value) { item->setPosition(value.toPointF()); });
}

Tween Tween::Sequence(QObject* owner)
{
    // The eased share of a sequence decides how far its steps have come, so a curve other than
    // Linear would bend the timing of its steps too.
    return Begin(owner, 0s).SetEase(Ease::Linear);
}

Tween Tween::Change(const std::function<void(TweenNode&)>& change) const
{
    // The local copy keeps the node alive even if the change runs code that replaces this handle.
    if (const auto node = _node; node && node->IsAlive())
        change(*node);
    return *this;
}

Tween Tween::From(QVariant start) const
{
    return Change([&](TweenNode& node) {
        // A valid start also keeps the node from reading the current value when it first plays.
        node.start = std::move(start);
        if (node.write)
            node.write(node.start);
    });
}

Tween Tween::SetEase(QEasingCurve ease) const
{
    return Change([&](TweenNode& node) { node.ease = ease; });
}

Tween Tween::SetDelay(Seconds delay) const
{
    return Change([&](TweenNode& node) { node.delay = delay; });
}

Tween Tween::SetLoops(int loops, LoopType type) const
{
    return Change([&](TweenNode& node) {
        // Zero loops count as one; a negative number, such as Forever, makes the tween endless.
        node.loops = loops == 0 ? 1 : loops;
        node.yoyo = type == LoopType::Yoyo;
    });
}

Tween Tween::SetId(QString id) const
{
    return Change([&](TweenNode& node) { node.id = std::move(id); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return Change([&](TweenNode& node) { node.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return Change([&](TweenNode& node) { node.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween step) const
{
    return Change([&](TweenNode& node) {
        // The old end is noted before Insert moves it, so that Join can find it. After steps of 2s
        // and 3s the duration is 5s and lastAppendedAt is 2s; joining a 1s step puts it at 2s and
        // leaves the duration at 5s.
        node.lastAppendedAt = node.duration;
        Insert(node.duration, step);
    });
}

Tween Tween::Join(Tween step) const
{
    return Change([&](TweenNode& node) { Insert(node.lastAppendedAt, step); });
}

Tween Tween::Insert(Seconds at, Tween step) const
{
    if (!step.IsActive())
        return *this;
    // Its total is infinite, so nothing could be appended after it.
    if (step._node->loops < 0)
        throw Error("An endless tween cannot be a step of a sequence");
    return Change([&](TweenNode& node) {
        // The mark makes the player drop the step; from now on the sequence holds it and moves it.
        step._node->nested = true;
        // The steps stay sorted by offset, and upper_bound puts a new one behind those at the same
        // offset, so they run in the order they were given.
        node.steps.insert(std::ranges::upper_bound(node.steps, at, {}, &TweenNode::Step::at), {at, step._node});
        // The total is taken now, so the delay and loops of a step must be set before it is handed
        // over.
        node.duration = std::max(node.duration, at + step._node->Total());
    });
}

Tween Tween::AppendInterval(Seconds interval) const
{
    // A tween without a write function just takes up time. It shares the sequence's target and so
    // lives as long.
    return Change([&](TweenNode& node) { Append(Begin(node.target, interval)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // A step of zero length completes as soon as the sequence reaches it, which runs the callback.
    return Change([&](TweenNode& node) { Append(Begin(node.target, 0s).OnComplete(std::move(callback))); });
}

Tween Tween::InsertCallback(Seconds at, std::function<void()> callback) const
{
    return Change([&](TweenNode& node) { Insert(at, Begin(node.target, 0s).OnComplete(std::move(callback))); });
}

Tween Tween::Pause() const
{
    return Change([](TweenNode& node) { node.paused = true; });
}

Tween Tween::Play() const
{
    return Change([](TweenNode& node) { node.paused = false; });
}

void Tween::Kill(bool complete) const
{
    // Those who resume may replace this handle.
    Tween(*this).Change([complete](TweenNode& node) { node.Kill(complete); });
}

void Tween::KillTarget(const QObject* target, bool complete)
{
    // KillWhere passes over the steps of sequences, so only tweens that the player itself moves
    // can match.
    TweenPlayer::Instance()->KillWhere([target](const TweenNode& node) { return node.target == target; }, complete);
}

void Tween::KillId(const QString& id, bool complete)
{
    TweenPlayer::Instance()->KillWhere([id](const TweenNode& node) { return node.id == id; }, complete);
}

bool Tween::IsActive() const
{
    return _node && _node->IsAlive();
}

Seconds Tween::Duration() const
{
    // Delay and loops are included, so an endless tween gives infinity.
    return _node ? _node->Total() : 0s;
}

Task<> Tween::GetTask() const
{
    // A tween that is already over gives a completed task, as its source may have been released
    // and would not be again.
    return IsActive() && !_node->IsComplete() ? _node->finished.GetTask() : Completed();
}

Task<> Tween::Finished(CancellationToken token) const
{
    // The handle and token are parameters because a coroutine keeps those in its frame, while
    // captures would die with the temporary lambda.
    return [](Tween tween, CancellationToken cancellation) -> Task<> {
        try {
            co_await WithCancellation(tween.GetTask(), cancellation);
        } catch (const OperationCanceled&) {
            tween.Kill();
            throw;
        }
    }(*this, std::move(token));
}

} // namespace kestrova
