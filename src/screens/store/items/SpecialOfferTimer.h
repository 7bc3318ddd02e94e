#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Counts down to a moment of the server's clock, in `text`. While that clock is unknown nothing changes.
class SpecialOfferTimer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, text, Text, QString())

public:
    /// `endTime` is in Unix seconds; `onEnd` runs once when it is reached.
    void StartTimer(qint64 endTime, std::function<void()> onEnd = {});
    void StopTimer() { SetUpdating(false); }
    /// The text for this moment; empty once the time is up.
    QString GetFormattedTimerText() const;

protected:
    void OnUpdate(Seconds delta) override;

private:
    std::optional<Seconds> Remaining() const;
    void SetVisual();

    qint64 _endTime = 0;
    std::function<void()> _onEnd;
    Seconds _sinceRefresh{};
};

} // namespace kestrova
