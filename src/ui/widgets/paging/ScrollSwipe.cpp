/*
 * Arrows, swipes and code only set the position to aim for; the update on each frame turns it into
 * a page and eases the view towards it. Every change of page therefore passes through EaseTo,
 * which stores, sounds and announces it. While a finger drags, the aim follows the view instead.
 * The Homepanel variant aims at the middle from the start.
 */
#include "ui/widgets/paging/ScrollSwipe.h"

#include "foundation/sound/SFXManager.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

namespace {
constexpr double CarouselMiddle = 0.5;
constexpr double CarouselEasePerFrame = 0.1;
/// Closer than this it rests, so that drawing can stop.
constexpr double CarouselRestDistance = 1e-4;
} // namespace

Task<> ScrollSwipe::StartValue(int startValue)
{
    // The page is checked after the wait, so it may be one that was added in the meantime.
    co_await Delay(100ms);
    AimAt(startValue - 1);
}

void ScrollSwipe::AimAt(int page)
{
    // The count leaves out a last page that is kept out of reach, so neither arrows nor swipes can
    // aim at it.
    if (page >= 0 && page < pageView->Count())
        _objScrollPos = pageView->PositionOf(page);
}

void ScrollSwipe::Initialize()
{
    MyUI::Initialize();
    pageView->SetWithoutLastPage(Is(ScrollSwipeType::Recap) && !ServerSwitches::Instance()->IsCardGameActive());
    if (Is(ScrollSwipeType::Homepanel)) {
        _objScrollPos = CarouselMiddle;
        HomeReset.Subscribe(this, [this] { _objScrollPos = CarouselMiddle; });
    }
    SetUpdating(true);
}

void ScrollSwipe::Registration()
{
    MyUI::Registration();
    if (btnNext)
        btnNext->Clicked.Subscribe(this, [this] { AimAt(_index + 1); });
    if (btnPrevious)
        btnPrevious->Clicked.Subscribe(this, [this] { AimAt(_index - 1); });
    // No frame changes the index during a drag, so a release turns one page from where the drag
    // began, however far it went. At either end AimAt ignores the step, and the position last
    // followed decides.
    pageView->DragEnded.Subscribe(
        this, [this](const DragGesture& gesture) { AimAt(gesture.Offset().x() < 0 ? _index + 1 : _index - 1); });
}

void ScrollSwipe::AfterInitialize()
{
    MyUI::AfterInitialize();
    IndexValueChanged.Raise(_index);
    // Puts the view there at once, where easing alone would let it glide in from its earlier
    // position.
    if (Is(ScrollSwipeType::Homepanel))
        pageView->SetPosition(CarouselMiddle);
}

void ScrollSwipe::OnUpdate(Seconds)
{
    // Easing now would pull against the finger.
    if (pageView->IsDragging())
        _objScrollPos = pageView->Position();
    else if (const std::optional<int> page = AimedPage())
        EaseTo(*page);
}

std::optional<int> ScrollSwipe::AimedPage() const
{
    const double pages = _objScrollPos * (pageView->Count() - 1);
    const double nearest = std::round(pages);
    // With 5 pages the middle gives 0.5 * 4 = 2 and aims at page 2. With 4 it gives 1.5, a tie
    // that aims at no page, so the view stays where it is.
    if (pageView->Count() < 2 || std::abs(pages - nearest) >= 0.5)
        return std::nullopt;
    return int(nearest);
}

void ScrollSwipe::EaseTo(int page)
{
    // The index is stored before the event is raised, so a listener that reads it finds the new
    // page.
    if (page != _index) {
        SetIndex(page);
        SFXManager::SfxSoundAction(SfxSound::Swipe);
        IndexValueChanged.Raise(page);
    }
    SwipeObjContentPosChange.Raise(page);
    const double target = pageView->PositionOf(page);
    const double left = target - pageView->Position();
    // Each frame covers a tenth of what is left: from 0 to a target of 0.5 the steps reach 0.05,
    // then 0.095. That alone would never arrive, hence the jump at the end.
    pageView->SetPosition(std::abs(left) < CarouselRestDistance ? target
                                                                : pageView->Position() + left * CarouselEasePerFrame);
}

} // namespace kestrova
