/*
 * Follows a finger with a knob along a track and opens a web address when it is let go far enough
 * along; a second, small class opens the card's panel from Home. The knob's position at start is
 * the origin for the hint, the drag and the way back. The hint and the glide back share _glide, so
 * that a press can stop whichever is running.
 */
#include "screens/partner_card/tasks/SwipeToOpenURL.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/storage/CacheService.h"
#include "platform/UrlOpener.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr Seconds GlideTime{0.5};

} // namespace

double SwipeToOpenURL::FillAt(double x, double start, double end)
{
    // A track without length would divide by zero below.
    if (qFuzzyCompare(start, end))
        return MinimumFill;
    // Also works for a track that runs to the left, as both differences are then negative: from
    // 200 to 0, a knob at 150 gives -50 / -200 = 0.25.
    const double t = (x - start) / (end - start);
    // The resting fill is added on top, so SWIPE_THRESHOLD is passed after 40% of the track: from
    // 0 to 200, a knob at 80 gives 0.5, which is not enough, and one at 90 gives 0.55.
    return t < 0 ? MinimumFill : std::min(t, 1.0) + MinimumFill;
}

void SwipeToOpenURL::Registration()
{
    MyUI::Registration();
    dragArea->Pressed.Subscribe(this, &SwipeToOpenURL::OnPressed);
    dragArea->Dragged.Subscribe(this, &SwipeToOpenURL::OnDragged);
    dragArea->DragEnded.Subscribe(this, &SwipeToOpenURL::OnDragEnded);
}

void SwipeToOpenURL::OnStart()
{
    MyUI::OnStart();
    // Read before Nudge moves the knob, or the origin would be somewhere along the hint.
    _initialX = knob->x();
    Nudge();
}

// A hint that the knob moves.
void SwipeToOpenURL::Nudge()
{
    const auto to = [this](double offset, Seconds time, QEasingCurve::Type ease) {
        return Tween::MoveX(knob, _initialX + offset, time).SetEase(ease);
    };
    // Swings of shrinking size around the start, 1.475 seconds in all, ending exactly on it.
    _glide = Tween::Sequence(this)
                 .Append(to(50, Seconds(0.5), QEasingCurve::OutQuad))
                 .Append(to(-10, Seconds(0.3), QEasingCurve::InCubic))
                 .Append(to(20, Seconds(0.3), QEasingCurve::OutQuad))
                 .Append(to(-5, Seconds(0.15), QEasingCurve::InCubic))
                 .Append(to(10, Seconds(0.15), QEasingCurve::OutQuad))
                 .Append(to(0, Seconds(0.075), QEasingCurve::InCubic));
}

void SwipeToOpenURL::OnPressed()
{
    _glide.Kill();
    // Drag offsets are added to _initialX, so the knob goes back there first.
    knob->setX(_initialX);
    _isDragging = true;
}

void SwipeToOpenURL::OnDragged(const DragGesture& gesture)
{
    if (!_isDragging)
        return;
    const double end = targetTouchPosition->x();
    // std::clamp needs its lower bound first, and the end may lie on either side of the start.
    const double x = std::clamp(_initialX + gesture.Offset().x(), std::min(_initialX, end), std::max(_initialX, end));
    SetFill(FillAt(x, _initialX, end));
    knob->setX(x);
}

Task<> SwipeToOpenURL::OnDragEnded()
{
    // Cleared before the first wait, so that a second end of the same drag does not open the page
    // again.
    if (!std::exchange(_isDragging, false))
        co_return;
    if (_fill > SWIPE_THRESHOLD) {
        co_await CacheService::AddToCacheAsync(UserIdentity::Instance()->UserId().ToString(), PartnerMobileAppKey,
                                               qint64(1));
        // A failure is only logged; the knob glides back in either case.
        if (!UrlOpener::Instance()->Open(ANDROID_URL))
            Log::Warning("The system did not open the card's app page");
    }
    GlideBack();
}

void SwipeToOpenURL::GlideBack()
{
    _glide = Tween::Sequence(this)
                 .Append(Tween::MoveX(knob, _initialX, GlideTime).SetEase(QEasingCurve::OutQuad))
                 .Join(Tween::To(this, "fill", MinimumFill, GlideTime).SetEase(QEasingCurve::OutQuad));
}

void PartnerButton::Registration()
{
    MyUI::Registration();
    partnershipButton->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::ViRivo); });
    ShowWhenInitialized();
}

Task<> PartnerButton::ShowWhenInitialized()
{
    UserManager& user = *UserManager::Instance();
    while (!user.IsInitialized())
        co_await NextFrame();
    // Only a definite no hides the button; while the country's answer is unknown it stays.
    if (const std::optional<bool> allowed = UserIdentity::Instance()->IsCountryAllowed(); allowed && !*allowed)
        SetActive(false);
}

} // namespace kestrova
