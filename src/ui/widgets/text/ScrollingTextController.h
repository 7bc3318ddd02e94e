#pragma once

#include "core/Async.h"
#include "engine/controls/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// A marquee: a text that is wider than this box scrolls, and one that fits is centred.
class ScrollingTextController : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum ScrollTextAnimationType
    {
        Restart,
        Yoyo,
        Continuous
    };
    Q_ENUM(ScrollTextAnimationType)

    /// The last call of a frame wins. A still text that is too wide for its box shows `shortText` instead, if there
    /// is one, rather than being cut.
    void UpdateData(const QString& text, const QString& shortText = {});
    void Clear() { UpdateData({}); }
    QString Text() const { return label->Text(); }

    /// What moves. It holds the text and, for Continuous, the copy that follows it.
    FIELD(QQuickItem, strip)
    FIELD(Label, label)
    /// Whether the copy follows the text. Most texts fit, so the template builds the copy only while it does.
    STATE(bool, doubled, Doubled, false)
    /// Keeps the text in place, where it elides, for a screen that is to stay at rest.
    STATE_THEN(bool, still, Still, false, StartOver())
    SETTING(ScrollTextAnimationType, animationType, Restart)
    /// Whether a pass takes its time from `speed`, in tens of units a second, rather than from `duration`.
    SETTING(bool, isSpeedBased, false)
    /// Lets a Continuous text scroll even if it fits.
    SETTING(bool, isLooping, false)
    /// Lets a Continuous text start from the middle, until the first one that does not fit.
    SETTING(bool, isCentered, false)
    SETTING(double, speed, 100)
    STATE(double, spacing, Spacing, 5)
    // In seconds.
    SETTING(double, duration, 2)
    SETTING(double, startDelay, 1)
    SETTING(double, interval, 0.5)

protected:
    void OnShown() override { StartOver(); }
    void OnHidden() override { Stop(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    Task<> StartOver();
    void Scroll(double from, double to);
    void Stop();
    void ShowWhatFits();

    QString _text;
    QString _shortText;
    Tween _tween;
    CancellationSource _layout;
};

} // namespace kestrova
