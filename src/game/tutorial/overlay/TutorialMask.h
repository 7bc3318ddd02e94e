#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "game/tutorial/overlay/TutorialDialogCreator.h"
#include "game/tutorial/overlay/TutorialFinger.h"
#include "game/tutorial/overlay/TutorialShade.h"
#include "ui/panels/base/InnerPanel.h"

#include <functional>

namespace kestrova {

/// The overlay of one tutorial step: it dims the screen but for holes over the step's items, points at the last hole
/// with a finger, shows the step's text beside it and reports a tap. Even while it is fully transparent it takes
/// every press, except one inside the finger's hole on a step whose control takes it.
class TutorialMask : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(TutorialShade, backgroundScreen)
    FIELD(TutorialFinger, fingerObject)
    FIELD(TutorialDialogCreator, dialogObject)

public:
    /// How one step looks.
    struct StepData
    {
        Directions fingerDirection = Directions::None;
        std::optional<Directions> dialogDirection;
        /// Without a list the overlay stays invisible.
        std::optional<QList<QPointer<QQuickItem>>> masks;
        /// The finger's target; none: the last hole.
        QPointer<QQuickItem> fingerMask;
        /// The key of the dialog's text.
        QString text;
        /// In percent of the screen, x to the right and y upwards.
        QPointF dialogOffset;
        bool Clickable = true;
        bool IsSwipeFinger = false;
        bool ignoreClickAreaCheck = false;
    };

    /// Lays the overlay out for a step. It completes a frame later, once the holes have their places.
    Task<> SetPositions(StepData step);
    /// Makes the dark layer transparent; then any press counts as the tap.
    void MaskClose();
    /// Darkens the layer again, slowly.
    Task<> MaskOpenAnimationAsync();
    /// Fades the whole overlay.
    Task<> SetFade(double value, Seconds time);

    /// Whether presses inside the finger's hole reach the control below, or count as the tap.
    void SetClickable(bool clickable) { _stepData.Clickable = clickable; }
    /// While set, a clickable step lets presses through only when `condition` holds at the press; else they count
    /// as the tap.
    void SetPassesThroughWhen(std::function<bool()> condition) { _passesThroughWhen = std::move(condition); }

    /// A press that counts as the step's tap.
    Event<TutorialMask*> Clicked;

    const StepData& Step() const { return _stepData; }
    /// Whether a step is laid out; without a finger's hole that can be tapped, a tap anywhere on the overlay counts as
    /// its tap.
    bool HasStep() const { return _hasStep; }
    bool IsMasked() const { return _isMasked; }
    /// The finger's hole in the overlay's coordinates, if there is one.
    std::optional<QRectF> FingerHole() const;

    bool contains(const QPointF& point) const override;

protected:
    void Initialize() override;
    void OnLateUpdate(Seconds delta) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void OnPress(QPointF point);
    bool PassesThrough(QPointF point) const;

    StepData _stepData;
    std::function<bool()> _passesThroughWhen;
    bool _hasStep = false;
    bool _isMasked = true;
    bool _dialogShown = false;
    QPointF _dialogOffset;
    Directions _dialogDirection = Directions::None;
    QSizeF _screenSize;
    /// The ordinary darkness of the layer, which MaskClose() takes away.
    double _shadeOpacity = 1;
};

namespace PanelTutorialProvider {

/// What opens the overlay: the look of the step.
struct Data
{
    TutorialMask::StepData stepMaskData;
};

} // namespace PanelTutorialProvider

} // namespace kestrova
