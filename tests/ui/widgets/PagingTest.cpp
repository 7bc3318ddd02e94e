/*
 * Builds carousels, sliders and a snapping scroll view from scraps of QML and turns their pages by
 * drags, arrows, calls and waiting. PagingTest supplies the makers and one Swipe gesture, whose
 * coordinates fit the place where both makers put their widget. Turning takes time, so a test lets
 * the clock run before it reads a position.
 */
#include "WidgetRig.h"
#include "ui/widgets/paging/ScrollSnap.h"
#include "ui/widgets/paging/ScrollSwipe.h"
#include "ui/widgets/paging/SliderView.h"

namespace kestrova {

class PagingTest : public WidgetRig
{
public:
    ScrollSwipe& MakeCarousel(int pages, ScrollSwipeType type = ScrollSwipeType::Default)
    {
        return Make<ScrollSwipe>(Format("ScrollSwipeTemplate { variant: {0}; x: 48; y: 200; width: 984; height: 600\n"
                                        "Repeater { model: {1}; Card {} } }",
                                        int(type), pages)
                                     .toUtf8());
    }

    // Creates the cards first and passes them to Init in order; `start` is the zero-based index of
    // the card shown first.
    SliderView& MakeSlider(int count, int start)
    {
        auto& slider = Make<SliderView>("SliderViewTemplate { x: 48; y: 200 }");
        QList<QQuickItem*> cards;
        while (cards.size() < count)
            cards.append(&Make<Button>("CardButton {}"));
        slider.Init(cards, start);
        return slider;
    }

    // Drags across the middle of the widget, half of the way on each side of x = 540: -200 goes
    // from 640 to 440 and turns to the next page, 200 goes back. The pause afterwards lets the
    // page come to rest, and it is well below the 4.1 seconds that a slider is given for a turn of
    // its own.
    void Swipe(double by)
    {
        const QPointF from(540 - by / 2, 350);
        Drag(from, from + QPointF(by, 0));
        Advance(1500ms);
    }
};

TEST_F(PagingTest, ACarouselTurnsOnePageBySwipeOrArrowAndStopsAtItsEnds)
{
    ScrollSwipe& carousel = MakeCarousel(3);
    const QList<int>& reported = Record(carousel.IndexValueChanged);
    Swipe(200);
    Swipe(-200);
    Shot("carousel");
    // Page 1 of pages 0 to 2 lies halfway along.
    EXPECT_EQ(Find<PageView>()->Position(), 0.5);
    TapField("btnNext");
    Swipe(-200);
    EXPECT_FALSE(Shows("Sonraki sayfa"));
    TapField("btnPrevious");
    // StartValue counts pages from 1. With three pages, 0 and 4 are out of range and report
    // nothing, while 1 reports index 0, the last entry of the expected list.
    for (const int page : {0, 4, 1}) {
        carousel.StartValue(page);
        Advance(200ms);
    }
    EXPECT_EQ(reported, QList({0, 1, 2, 1, 0}));
}

TEST_F(PagingTest, TheHomeCarouselReturnsToItsMiddleAndTheRecapSparesTheCardGame)
{
    // A home carousel opens on its middle page, so one swipe forward reaches index 2.
    ScrollSwipe& home = MakeCarousel(3, ScrollSwipeType::Homepanel);
    Swipe(-200);
    EXPECT_EQ(home.Index(), 2);
    ScrollSwipe::HomeReset.Raise();
    Step();
    EXPECT_EQ(home.Index(), 1);

    MakeCarousel(4, ScrollSwipeType::Recap);
    EXPECT_EQ(Find<PageView>()->Count(), 3);
}

TEST_F(PagingTest, ASliderAdvancesBackAndForthUnlessAFingerHoldsIt)
{
    SliderView& slider = MakeSlider(3, 1);
    QList<int> shown;
    for (int turn = 0; turn < 4; ++turn) {
        Advance(4100ms);
        shown.append(slider.CurrentIndex());
    }
    // From card 1 the slider goes on to 2, turns round, passes 1 to 0 and turns again. It does not
    // jump from the last card to the first.
    EXPECT_EQ(shown, QList({2, 1, 0, 1}));

    Press({540, 350});
    // Longer than one automatic turn, so a slider that ignored the held finger would have moved
    // on.
    Advance(5s);
    Release();
    // 45 pixels are too few to turn the card, 100 are enough, and 800 still turn only one.
    Swipe(-45);
    EXPECT_EQ(slider.CurrentIndex(), 1);
    Swipe(100);
    EXPECT_EQ(slider.CurrentIndex(), 0);
    Swipe(-800);
    EXPECT_EQ(slider.CurrentIndex(), 1);
    EXPECT_EQ(Find<PageView>()->Position(), 0.5);
}

TEST_F(PagingTest, TheCardsOfASliderTakeTapsOnlyAfterTheTutorial)
{
    SliderView& slider = MakeSlider(1, 0);
    int taps = 0;
    Find<Button>()->Clicked.Subscribe(&owner, [&] { ++taps; });
    // This tap comes before TutorialFinished() and must not reach the card.
    TapAt({540, 350});
    slider.TutorialFinished();
    TapAt({540, 350});
    EXPECT_EQ(taps, 1);
}

TEST_F(PagingTest, ScrollSnapCentresOneItemAfterAnother)
{
    auto& snap = Make<ScrollSnap>(R"(ScrollSnap { scrollRect: view; transforms: [a, b, c]
        ScrollView { id: view; width: 600; height: 200; horizontal: true
            Item { id: a; width: 500 } Item { id: b; width: 500 } Item { id: c; width: 500 } } })");
    snap.MovePrevious();
    snap.MoveNext();
    Advance(1s);
    // The second item spans 500 to 1000 with its centre at 750. Half of the 600 wide view is 300,
    // which gives 450. MovePrevious() on the first item had no effect, or the position would
    // differ.
    EXPECT_DOUBLE_EQ(Find<ScrollView>()->ScrollPosition(), 450);
    snap.MoveNext();
    snap.MoveNext();
    // The second of these two calls finds the last item already chosen and leaves the index at 2.
    EXPECT_EQ(snap.CurrentIndex(), 2);
}

} // namespace kestrova
