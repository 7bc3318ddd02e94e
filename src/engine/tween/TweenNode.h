#pragma once

#include "core/Clock.h"
#include "core/Task.h"

#include <QEasingCurve>
#include <QPointer>
#include <QVariant>

namespace kestrova {

/// The state behind a Tween: a stretch of time that can be moved along in both directions.
struct TweenNode
{
    struct Step
    {
        Seconds at;
        std::shared_ptr<TweenNode> node;
    };

    /// With its delay and all its loops; infinite for an endless one.
    Seconds Total() const;
    bool IsAlive() const { return !killed && target; }
    bool IsComplete() const { return position >= Total(); }
    /// Moves to `time`, counted from before the delay. A negative time is before the beginning.
    void Seek(Seconds time);
    void Kill(bool complete);
    /// Lets those who wait for it go on.
    void Release();

    QPointer<QObject> target;
    QString id;
    Seconds duration{};
    Seconds delay{};
    int loops = 1;
    bool yoyo = false;
    QEasingCurve ease = QEasingCurve::OutQuad;

    QVariant start;
    QVariant end;
    std::function<QVariant()> read;
    std::function<void(const QVariant&)> write;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Step> steps;
    Seconds lastAppendedAt{};

    Seconds position{-1};
    bool paused = false;
    bool nested = false;
    bool killed = false;
    CompletionSource<> finished;

private:
    void Show(double progress);
    void RewindSteps(Seconds time);

    qint64 _loop = 0;
};

} // namespace kestrova
