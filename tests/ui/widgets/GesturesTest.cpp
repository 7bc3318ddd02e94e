/*
 * Plays drags, presses and taps on sliding, pressing and folding widgets and checks where they
 * come to rest. The tests build a widget from a QML snippet that also sets its end positions, then
 * advance the clock past the animation before reading a position or scale. A few checks are made
 * in mid-motion, where limits and ignored input show.
 */
#include "WidgetRig.h"
#include "ui/widgets/animated/HamburgerAnimation.h"
#include "ui/widgets/gestures/DynamicSlider.h"
#include "ui/widgets/gestures/PanelSlideAction.h"
#include "ui/widgets/gestures/PullDownPanelAction.h"
#include "ui/widgets/gestures/PullUpPanelAction.h"
#include "ui/widgets/utility/ButtonFX.h"

namespace kestrova {

using GesturesTest = WidgetRig;

TEST_F(GesturesTest, ADrawerStaysBetweenItsMarkersAndSettlesAtTheNearerOne)
{
    auto& drawer = Make<PanelSlideAction>(R"(PanelSlideAction { dragArea: area; defaultPos: 1000; targetPos: 600
        DragArea { id: area; width: 1080; height: 800 } })");
    Advance(1s);
    // The midpoint between 1000 and 600 is 800. Moving up 200 just reaches it and falls back to
    // 1000, while 220 gives 780 and settles at 600. From there 100 down gives 700 and returns to
    // 600, and 300 gives 900 and ends at 1000. Each drag starts where the last one settled.
    for (const auto [by, rest] : {std::pair(-200, 1000), {-220, 600}, {100, 600}, {300, 1000}}) {
        Drag({540, 1200}, {540, 1200.0 + by});
        Advance(1s);
        EXPECT_EQ(drawer.y(), rest) << by;
    }
    Press({540, 1200});
    MoveTo({540, 100});
    // Read before the release: the finger has moved 1100 up, but the drawer stops at its upper
    // marker.
    EXPECT_EQ(drawer.y(), 600);
    Release();
    TapAt({540, 1200});
    EXPECT_FALSE(drawer.IsUp());
}

TEST_F(GesturesTest, PanelsMoveOnATapAndLeaveByTheBottom)
{
    auto& raised = Make<PullUpPanelAction>(
        "PullUpPanelAction { btn: b; defaultPos: 900; targetPos: 300; Button { id: b; width: 400; height: 200 } }");
    for (const double y : {300, 901}) {
        TapField("btn");
        Advance(1s);
        EXPECT_EQ(raised.y(), y);
    }

    // The panel destroys itself after closing, so a QPointer is used, which turns null and lets
    // the wait below notice it.
    const QPointer pulled = &Make<PullDownPanelAction>("PullDownPanelAction { defaultAnchoredPos: Qt.point(0, 800) }");
    QList<double> closedAt;
    pulled->InnerPanelClosed.Subscribe(&owner, [&] { closedAt.append(pulled->y()); });
    pulled->DeActivateAction();
    pulled->DeActivateAction();
    EXPECT_TRUE(RunUntil([&] { return !pulled; }));
    // The second call while closing must not announce again. The one entry also shows that the
    // signal comes at the end position, with the panel still alive.
    EXPECT_EQ(closedAt, QList{800.0});

    auto& slider = Make<DynamicSlider>("DynamicSlider { objectToMove: sheet; Item { id: sheet; height: 700 } }");
    EXPECT_EQ(slider.y(), 1000);
    Advance(400ms);
    EXPECT_EQ(slider.y(), 0);
    Await(slider.ClosePanel());
    // The sheet slides out by its own height, 700, and not back to the 1000 where it started.
    EXPECT_EQ(slider.y(), 700);
}

TEST_F(GesturesTest, APressShrinksOnlyAnOpenButton)
{
    auto& effect = Make<ButtonFX>("Button { width: 400; height: 400; ButtonFX {} }");
    effect.SetConfig({.scaleAmount = 0.5});
    for (const bool open : {true, false}) {
        effect.SetIsOpen(open);
        Press({200, 200});
        Advance(200ms);
        EXPECT_EQ(effect.parentItem()->scale(), open ? 0.5 : 1);
        Release();
        Advance(200ms);
        EXPECT_EQ(effect.parentItem()->scale(), 1);
    }
}

TEST_F(GesturesTest, AFoldingRowTakesNoTapsUntilItHasFolded)
{
    auto& row = Make<HamburgerAnimation>(R"(HamburgerAnimation { id: row; width: 900; height: 400
        rectTransform: row; canvasGroup: body; arrow: b; btnDescription: b; finishPos: Qt.size(900, 160)
        Item { id: body } Button { id: b; width: 200; height: 200 } })");
    // No time passes between the taps, so the second and third arrive while the first one's
    // folding is under way.
    for (int tap = 0; tap < 3; ++tap)
        TapAt({100, 100});
    Advance(1s);
    EXPECT_FALSE(row.IsOpen());
    EXPECT_EQ(row.height(), 160);
    // The folded row is 160 high, so this point still lies on the button. The open state changes
    // with the tap, before the row has unfolded.
    TapAt({100, 100});
    EXPECT_TRUE(row.IsOpen());
}

} // namespace kestrova
