#pragma once

#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A knob that the user drags along a track to go to the card issuer's app in the app store. Released past the
/// threshold it opens the store; either way it glides back.
class SwipeToOpenURL : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(DragArea, dragArea)
    /// The knob; it moves along x from where the template put it.
    FIELD(QQuickItem, knob)
    /// Marks the end of the track by its x.
    FIELD(QQuickItem, targetTouchPosition)
    /// How much of the track the knob has covered, from 0.1 at rest.
    STATE(double, fill, Fill, MinimumFill)

public:
    static constexpr auto ANDROID_URL = "https://apps.ortakkart.example/android?hl=tr";
    static constexpr double SWIPE_THRESHOLD = 0.5;
    static constexpr double MinimumFill = 0.1;
    static constexpr auto PartnerMobileAppKey = "PartnerMobileApp";

    /// The fill for a knob at `x` on a track from `start` to `end`.
    static double FillAt(double x, double start, double end);

protected:
    void Registration() override;
    void OnStart() override;

private:
    void OnPressed();
    void OnDragged(const DragGesture& gesture);
    Task<> OnDragEnded();
    void Nudge();
    void GlideBack();

    double _initialX = 0;
    bool _isDragging = false;
    Tween _glide;
};

/// Home's way to the partner card, unless the user's country keeps the card out.
class PartnerButton : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, partnershipButton)

protected:
    void Registration() override;

private:
    Task<> ShowWhenInitialized();
};

} // namespace kestrova
