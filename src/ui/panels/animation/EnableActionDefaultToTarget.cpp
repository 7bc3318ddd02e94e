/*
 * Moves the sheet along the line between its two anchored positions, where _progress 0 is out and
 * 1 is in. OnShown() slides to 1 and DeActivateAction() back to 0, both through Slide(), and
 * Place() turns _progress into a position.
 */
#include "ui/panels/animation/EnableActionDefaultToTarget.h"

namespace kestrova {

namespace {
constexpr Seconds SheetSlideTime = 250ms;
constexpr Seconds SheetFadeTime = 500ms;
} // namespace

Task<> EnableActionDefaultToTarget::DeActivateAction(std::function<void()> deActivate)
{
    if (!isVisible())
        co_return;
    // This waits for the 250 ms slide alone, not for the backdrop's 500 ms fade.
    co_await Slide(0, startColor, endColor);
    deActivate();
}

void EnableActionDefaultToTarget::Registration()
{
    MyUI::Registration();
    connect(this, &EnableActionDefaultToTarget::defaultAnchoredPosChanged, this, &EnableActionDefaultToTarget::Place);
    connect(this, &EnableActionDefaultToTarget::targetAnchoredPosChanged, this, &EnableActionDefaultToTarget::Place);
}

void EnableActionDefaultToTarget::OnShown()
{
    MyUI::OnShown();
    _progress = 0;
    Place();
    Slide(1, endColor, startColor);
}

Task<> EnableActionDefaultToTarget::Slide(double to, QColor fromColor, QColor toColor)
{
    _fade.Kill();
    if (backgroundImage)
        _fade = Tween::To(backgroundImage, "color", toColor, SheetFadeTime).From(fromColor).SetEase(Ease::Linear);
    // Renewing cancels the former slide's token. The new slide starts from the current _progress,
    // so a sheet caught at 0.6 turns back from there.
    const CancellationToken token = _slide.Renew();
    const Tween slide = Tween::Value(this, _progress, to, SheetSlideTime, [this](double progress) {
        _progress = progress;
        Place();
    });
    return slide.SetEase(Ease::Linear).Finished(token);
}

void EnableActionDefaultToTarget::Place()
{
    setPosition(_defaultAnchoredPos + (_targetAnchoredPos - _defaultAnchoredPos) * _progress);
}

} // namespace kestrova
