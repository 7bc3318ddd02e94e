/*
 * Checks the curtain over a plain screen that notes its taps: when input gets through, when the
 * screen is drawn, and what becomes of overlapping movements. Movements are tasks, and most are
 * awaited before the state is read.
 */
#include "engine/scene/Items.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"

#include <QQuickWindow>

namespace kestrova {
namespace {

class Curtain : public Journey
{
public:
    Curtain()
    {
        Assemble();
        Templates& templates = *Templates::Instance();
        templates.Add("Below", "import QtQuick\nMouseArea { anchors.fill: parent; onClicked: objectName = 'tapped' }");
        below = templates.Create("Below", Stage::Instance()->LayerItem(Layer::Screens));
        curtain = templates.Create<TransitionPanelHandler>(Stage::Instance()->LayerItem(Layer::Curtain));
    }

    bool TapsPass()
    {
        // A tap leaves its mark on the item, so the mark is cleared first or an earlier tap would
        // count again.
        below->setObjectName({});
        TapAt({540, 1000});
        return below->objectName() == "tapped";
    }

    QQuickItem* below = nullptr;
    TransitionPanelHandler* curtain = nullptr;
};

TEST_F(Curtain, OnlyAClosedOneTakesTheTaps)
{
    // With true, a fully closed curtain stays shut, while the half-open one further down does
    // open.
    Await(curtain->Deactivate(true));
    EXPECT_FALSE(TapsPass());

    Await(curtain->ActivateHalfOpen());
    Shot("curtain-half-open");
    EXPECT_TRUE(TapsPass());
    EXPECT_EQ(curtain->HeaderShift(), 375);
    EXPECT_EQ(curtain->BottomShift(), 450);

    const Seconds before = loop.Time();
    Await(curtain->Deactivate(true));
    EXPECT_LT(loop.Time() - before, 170ms);
    EXPECT_FALSE(curtain->IsActive());

    Await(curtain->Activate());
    EXPECT_FALSE(TapsPass());
    Await(curtain->Deactivate());
    EXPECT_TRUE(TapsPass());
}

TEST_F(Curtain, WhileClosedTheScreensBehindItAreNotDrawnYetStayShown)
{
    Await(curtain->Activate());
    EXPECT_FALSE(IsDrawn(below));
    // Drawing is suppressed without hiding the item, so code that reads its visibility sees no
    // change.
    EXPECT_TRUE(below->isVisible());

    Await(curtain->ActivateHalfOpen());
    EXPECT_TRUE(IsDrawn(below));
    Await(curtain->Activate());
    EXPECT_FALSE(IsDrawn(below));

    // From its first step the opening shows what is behind it.
    const Task<> opening = curtain->Deactivate();
    Frames(1);
    EXPECT_TRUE(IsDrawn(below));
    Await(opening);
    EXPECT_TRUE(IsDrawn(below));
    Await(curtain->Activate());

    // Destroyed while closed, the curtain must give drawing back, or the screen would stay blank.
    Destroy(curtain);
    Frames(1);
    EXPECT_TRUE(IsDrawn(below));
}

TEST_F(Curtain, TheLastMovementWinsAndReleasesThoseWhoAwaitedTheOthers)
{
    Await(curtain->ActivateHalfOpen());
    // Both tasks are overtaken by the Activate below and must still succeed, otherwise whoever
    // awaits them would hang.
    const Task<> cleared = curtain->ClearHalfOpenStatus(true);
    const Task<> opened = curtain->Deactivate();
    Frames(5);
    Await(curtain->Activate());
    // An overtaken movement that was still running would shift the header within this second.
    Advance(1s);
    EXPECT_TRUE(cleared.Succeeded() && opened.Succeeded());
    EXPECT_TRUE(curtain->IsActive() && curtain->Run());
    EXPECT_EQ(curtain->HeaderShift(), 0);

    Stage::Instance()->Window()->resize(540, 960);
    Shot("curtain-short");
}

} // namespace
} // namespace kestrova
