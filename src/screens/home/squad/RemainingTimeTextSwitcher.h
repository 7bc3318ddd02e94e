#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "engine/controls/Label.h"
#include "engine/scene/SceneObject.h"
#include "session/time/TimeManager.h"

namespace kestrova {

/// Lets a text alternate, with fades, between its caption and the time left until the squad deadline.
class RemainingTimeTextSwitcher : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textArea)
    /// In seconds: from one text to the next, and of each of the two fades within that.
    SETTING(double, switchInterval, 4)
    SETTING(double, animationDuration, 1)

public:
    /// Starts anew, from the caption.
    void SetData();

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnUpdate(Seconds delta) override;
    void OnHidden() override;

private:
    Task<> Alternate(CancellationToken token);
    Task<> FadeTo(double opacity, CancellationToken token);
    void ShowCountdown();
    QString TextOf(bool countdown) const;

    TimeManager _timeManager;
    std::optional<std::chrono::seconds> _remainingTime;
    /// The time left that the text shows, while that is its turn: it follows the countdown, so that a deadline moved
    /// near shows at once.
    bool _showsCountdown = false;
    std::optional<std::chrono::seconds> _shownTime;
    CancellationSource _loop;
    bool _isInitialized = false;
};

} // namespace kestrova
