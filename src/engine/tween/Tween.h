#pragma once

#include "core/Async.h"

#include <QEasingCurve>
#include <QPointF>
#include <QVariant>

class QQuickItem;

namespace kestrova {

struct TweenNode;

using Ease = QEasingCurve::Type;

enum class LoopType
{
    Restart,
    Yoyo
};

/// A handle to an animation, or to a sequence of them. It plays from the next update, in frame time, and dies with its
/// target. `co_await tween` resumes when it completes or is killed. A default handle does nothing.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Moves a number, point, size or colour property from where it is when the tween begins.
    static Tween To(QObject* target, const char* property, QVariant end, Seconds duration);
    /// Calls `apply` with values from `start` to `end`, for as long as `owner` lives.
    static Tween Value(QObject* owner, double start, double end, Seconds duration, std::function<void(double)> apply);
    static Tween Fade(QQuickItem* item, double opacity, Seconds duration);
    static Tween Scale(QQuickItem* item, double scale, Seconds duration);
    static Tween Rotate(QQuickItem* item, double degrees, Seconds duration);
    static Tween MoveX(QQuickItem* item, double x, Seconds duration);
    static Tween MoveY(QQuickItem* item, double y, Seconds duration);
    static Tween Move(QQuickItem* item, QPointF position, Seconds duration);
    /// An empty sequence that lives as long as `owner`.
    static Tween Sequence(QObject* owner);

    /// Sets the property to `start` now and begins from there.
    Tween From(QVariant start) const;
    /// The default is OutQuad; a sequence runs linearly.
    Tween SetEase(QEasingCurve ease) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetId(QString id) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences, which take over the tweens they are given.
    Tween Append(Tween step) const;
    /// Runs `step` together with the one appended last.
    Tween Join(Tween step) const;
    Tween Insert(Seconds at, Tween step) const;
    Tween AppendInterval(Seconds interval) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(Seconds at, std::function<void()> callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// With `complete` it first jumps to its end and runs its callbacks; an endless one just stops.
    void Kill(bool complete = false) const;
    static void KillTarget(const QObject* target, bool complete = false);
    static void KillId(const QString& id, bool complete = false);

    /// Whether it has been neither killed nor completed.
    bool IsActive() const;
    Seconds Duration() const;

    Task<> GetTask() const;
    /// Like awaiting the tween, but cancelling `token` kills it and ends the wait with OperationCanceled.
    Task<> Finished(CancellationToken token) const;

private:
    explicit Tween(std::shared_ptr<TweenNode> node) : _node(std::move(node)) {}
    static Tween Begin(QObject* target, Seconds duration);
    static Tween Between(QObject* target, QVariant end, Seconds duration, std::function<QVariant()> read,
                         std::function<void(const QVariant&)> write);
    Tween Change(const std::function<void(TweenNode&)>& change) const;

    std::shared_ptr<TweenNode> _node;
};

} // namespace kestrova
