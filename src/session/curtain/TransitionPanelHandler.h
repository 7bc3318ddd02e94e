#pragma once

#include "core/Service.h"
#include "engine/controls/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// The loading curtain, which hides the screens while the client connects, signs in or restarts. It is there, closed,
/// before the first scene and outlasts every scene. A movement stops the one before it, whose awaiters then go on.
class TransitionPanelHandler : public SceneObject, public Findable<TransitionPanelHandler>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textInfo)
    FIELD(QQuickItem, background)
    FIELD(QQuickItem, partnerIcon)
    /// How far each bar has moved out of the screen.
    STATE(double, headerShift, HeaderShift, 0)
    STATE(double, bottomShift, BottomShift, 0)
    STATE(bool, blocksInput, BlocksInput, true)
    /// Whether the idle animation plays.
    STATE(bool, run, Run, true)
    Q_PROPERTY(double moveDistance READ BarHeight CONSTANT)

public:
    static constexpr double MoveDistance = 500;
    /// How much of each bar lies over the screen while the curtain is half open.
    static constexpr double HalfOpenHeader = MoveDistance * 0.25;
    static constexpr double HalfOpenBottom = MoveDistance * 0.1;

    /// Closes the curtain over the screens.
    Task<> Activate();
    /// Opens it fully; with `halfOpen`, only if it is half open.
    Task<> Deactivate(bool halfOpen = false);
    /// Leaves the edges of both bars and the partner's icon in view, and lets taps through.
    Task<> ActivateHalfOpen();
    Task<> ClearHalfOpenStatus(bool instant);

    bool IsActive() const { return isVisible(); }
    bool IsHalfOpen() const { return _isHalfOpen; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static double BarHeight() { return MoveDistance; }

    /// While it is closed, its opaque ground hides the layers beneath it, which then are not drawn. They stay where
    /// and as they are, shown and laid out, so the screens behind it build as before.
    void CoverLayersBelow();
    void DrawLayersBelow(bool drawn);

    Task<> RotateTips(QStringList tips);
    /// Both bars on their way, as a group that more can join.
    Tween MoveBars(double header, double bottom, Seconds duration, Ease ease);
    Task<> Play(Tween movement, const char* what);

    Tween _movement;
    /// Ends the watch on the curtain's looks before the item below it is taken apart.
    QObject _layersWatch;
    bool _isHalfOpen = false;
    double _partnerIconInitialAlpha = 1;
};

} // namespace kestrova
