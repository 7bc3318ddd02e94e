/*
 * Slides a page view to a card chosen by Init, by a swipe or by a timed loop. Every slide goes
 * through SlideTo, which limits the index and replaces the running tween. The loop is a coroutine,
 * and renewing its token ends the earlier one, so a single loop runs at a time. A finger on the
 * view stops the loop, and lifting it picks a card and starts the loop again.
 */
#include "ui/widgets/paging/SliderView.h"

#include "core/Log.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {
constexpr Seconds SlideDuration = 500ms;
constexpr Seconds AutoSwipeInterval = 4s;
constexpr double SwipeThreshold = 50;
} // namespace

void SliderView::Init(const QList<QQuickItem*>& cards, int startIndex)
{
    // A card that is passed in again survives; the slider destroys its other children, so callers
    // must not keep using those.
    for (QQuickItem* old : pageView->Content()->childItems())
        if (!cards.contains(old))
            kestrova::Destroy(old);
    // Pages are placed in child order, and a kept card already has a place there, so each is
    // brought forward in turn to follow the list.
    for (QQuickItem* card : cards) {
        Reparent(card, pageView->Content());
        BringToFront(card);
        card->setScale(1);
    }
    // Must come before SlideTo and the loop, which both go by the page count that this refreshes.
    pageView->Arrange();
    SetClickability(TutorialFlags::Instance()->IsPanelStoreTutorial());
    _startIndex = startIndex;
    SlideTo(startIndex);
    AdvanceAutomatically();
}

void SliderView::StartOver()
{
    // A tween still running would move the view away from the position set below.
    _slide.Kill();
    SetCurrentIndex(std::clamp(_startIndex, 0, std::max(pageView->Count() - 1, 0)));
    pageView->SetPosition(pageView->PositionOf(_currentIndex));
    AdvanceAutomatically();
}

void SliderView::Registration()
{
    MyObject::Registration();
    pageView->Pressed.Subscribe(this, &SliderView::OnFingerDown);
    pageView->Dragged.Subscribe(this, &SliderView::OnDragged);
    pageView->Released.Subscribe(this, &SliderView::OnFingerUp);
}

void SliderView::SlideTo(int index)
{
    // Without cards the count is 0; the inner max then keeps the upper bound at 0, since
    // std::clamp needs its bounds in order.
    SetCurrentIndex(std::clamp(index, 0, std::max(pageView->Count() - 1, 0)));
    _slide.Kill();
    _slide = Tween::To(pageView, "position", pageView->PositionOf(_currentIndex), SlideDuration).OnComplete([] {
        Log::Info("Slide animation completed");
    });
}

Task<> SliderView::AdvanceAutomatically()
{
    const CancellationToken token = _autoSwipe.Renew();
    // The direction turns before a step would leave the cards: 3 cards from index 0 run 1, 2, 1,
    // 0, 1. With fewer than two cards the loop ends.
    for (int direction = 1; pageView->Count() > 1;) {
        co_await Delay(AutoSwipeInterval, token);
        if (const int next = _currentIndex + direction; next < 0 || next >= pageView->Count())
            direction = -direction;
        SlideTo(_currentIndex + direction);
    }
}

void SliderView::OnFingerDown(QPointF point)
{
    // Ends the loop without starting another, so no card moves on under the finger.
    _autoSwipe.Renew();
    _fingerStartX = point.x();
    _indexAtFingerDown = _currentIndex;
}

void SliderView::OnDragged()
{
    _slide.Kill();
    // At position 0.4 among 4 cards this gives 1.2, so card 1 is current.
    SetCurrentIndex(int(std::nearbyint(pageView->Position() * (pageView->Count() - 1))));
}

void SliderView::OnFingerUp(QPointF point)
{
    const double moved = point.x() - _fingerStartX;
    // A move of -60 goes to the next card and 60 to the previous, while 50 or less slides back.
    // The step counts from the card at finger down, because dragging changes the current index.
    const int step = std::abs(moved) <= SwipeThreshold ? 0 : moved < 0 ? 1 : -1;
    SlideTo(_indexAtFingerDown + step);
    AdvanceAutomatically();
}

} // namespace kestrova
