/*
 * Logs the life of small QML objects and compares it with the expected order, then checks scene
 * loading, canvas size, animation and clean-up on the shared Stage. Steps empties the log as it
 * returns it, so a check sees just what came since the one before. Start and destruction wait for
 * a Step, which is why tests look both before and after it.
 */
#include "support/scene/SceneRig.h"

#include <QQuickWindow>

namespace kestrova {

/// Writes each step of its life to the log.
class Probe : public SceneObject
{
    Q_OBJECT
    FIELD(QQuickItem, content)
    OPTIONAL_FIELD(SceneObject, other)
    FIELD_LIST(QQuickItem, extras)
    SETTING(QString, tag, {})
    STATE(bool, lit, Lit, false)

protected:
    void OnCreate() override { Note("create"); }
    void OnShown() override { Note("shown"); }
    void OnStart() override { Note("start"); }
    void OnHidden() override { Note("hidden"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { Log::Info("{0}.{1}", tag, step); }
};

namespace {

struct SceneObjectTest : SceneRig
{
    // QML must know the type before Create meets an import of Probes.
    SceneObjectTest() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }
    QString Steps() { return std::exchange(log, {}).join(' '); }
};

TEST_F(SceneObjectTest, PassesItsStepsInOrder)
{
    // A Probe without content fails, so the children name themselves. The root names late, which
    // gives the test a way to reach it.
    const QPointer<QQuickItem> root = Create(R"(import Probes
        Probe {
            tag: "root"; content: late; extras: [child, late]
            Probe { id: child; tag: "child"; content: child }
            Probe { id: late; tag: "late"; content: late; visible: false }
            Probe { id: never; tag: "never"; content: never; visible: false }
        })");
    // late and never are invisible, so they are not even created yet.
    EXPECT_EQ(Steps(), "child.create child.shown root.create root.shown");
    Step();
    EXPECT_EQ(Steps(), "child.start root.start");

    root->property("content").value<QQuickItem*>()->setVisible(true);
    root->setVisible(false);
    Step();
    // late is shown and hidden again before the Step, so its start is held back until it is next
    // visible.
    EXPECT_EQ(Steps(), "late.create late.shown child.hidden late.hidden root.hidden");
    root->setVisible(true);
    Step();
    EXPECT_EQ(Steps(), "child.shown late.shown root.shown late.start");

    Destroy(root);
    // A second call must change nothing: until the Step, the root still exists but counts as
    // doomed. Then hidden passes through the whole tree before the first destroy, children first.
    // never was not created, so it logs neither.
    Destroy(root);
    EXPECT_TRUE(root && IsDoomed(root));
    Step();
    EXPECT_FALSE(root);
    EXPECT_EQ(Steps(), "child.hidden late.hidden root.hidden child.destroy late.destroy root.destroy");
}

// A web view's items come from a library without type information, which no cast and no sanitizer's check of one may
// meet: the walks through a tree stop at the item that holds them.
TEST_F(SceneObjectTest, TheWalksThroughATreeStopAtASealedItem)
{
    const QPointer<QQuickItem> root = Create(R"(import Probes
        import Kestrova.Engine
        Probe {
            tag: "root"; content: inside
            SealedItem { Probe { id: inside; tag: "inside"; content: inside } }
        })");
    // Only what lies above it begins with the tree, and only that is found and ended.
    EXPECT_EQ(Steps(), "root.create root.shown");
    // The count includes the root itself, so 1 means that inside was not found.
    EXPECT_EQ(FindBelow<Probe>(root).size(), 1);
    Step();
    Steps();
    Destroy(root);
    Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(Steps().toStdString(), testing::Not(testing::HasSubstr("inside.destroy")));
}

TEST_F(SceneObjectTest, UnassignedFieldFailsByName)
{
    EXPECT_THAT([this] { Create("import Probes\nProbe {}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("content")));
    Step();
    EXPECT_EQ(Steps(), "");
    EXPECT_FALSE(Find<Probe>());
}

TEST_F(SceneObjectTest, LoadingASceneSparesOnlyWhatIsKept)
{
    Templates::Instance()->Add("Next", "import QtQuick\nItem {}");
    const QPointer<QQuickItem> old = Create("Item {}");
    const QPointer<SceneObject> kept = CreateBare<SceneObject>(Stage::Instance()->LayerItem(Layer::Curtain));
    kept->KeepAcrossScenes();

    // A scene that fails to load must leave the old one standing.
    EXPECT_THROW(Await(Stage::Instance()->LoadScene("Missing")), Error);
    EXPECT_TRUE(old);
    EXPECT_EQ(Await(Stage::Instance()->LoadScene("Next"))->objectName(), "Next");
    EXPECT_TRUE(kept && !old);
}

TEST_F(SceneObjectTest, CanvasKeepsItsWidthInAnyWindow)
{
    const QQuickItem* canvas = Stage::Instance()->Canvas();
    // From 360 to 1080 is a factor of 3, so 840 becomes 2520. By width alone, 1600 by 960 would
    // give a height of 648; it is held at 1920 instead, so the canvas covers 540 of the window's
    // width, centred at 800.
    for (const auto& [window, height] : {std::pair{QSize(360, 840), 2520}, {QSize(1600, 960), 1920}}) {
        Stage::Instance()->Window()->resize(window);
        Step();
        EXPECT_EQ(canvas->size(), QSizeF(1080, height));
        EXPECT_DOUBLE_EQ(CentreIn(canvas, nullptr).x(), window.width() / 2);
    }
}

TEST_F(SceneObjectTest, AnimationsFollowFrameTimeAndASettledWindowDrawsNothing)
{
    const QQuickItem* box =
        Create("Rectangle { width: 9; height: 9; NumberAnimation on x { from: 0; to: 100; duration: 1000 } }");
    Advance(500ms);
    // x gains 0.1 per millisecond, so a tolerance of 4 allows for 40 ms of frame timing.
    EXPECT_NEAR(box->x(), 50, 4);
    EXPECT_GT(FramesDrawnIn(600ms), 20);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(FramesDrawnIn(10s), 0);
}

TEST_F(SceneObjectTest, ClearingTheStageLeavesNoAnimatedDelegateBehind)
{
    // A repeater hands a delegate that it drops to a later deletion; one whose animation still ran when the QML
    // engine had gone would tick into it.
    QQuickItem* row =
        Create("Row { property int dots: 3; Repeater { model: parent.dots; Rectangle { height: 9; width: 9; "
               "Behavior on width { NumberAnimation { duration: 1000 } } } } }");
    Step();
    ASSERT_EQ(row->childItems().size(), 4);
    const QPointer<QQuickItem> dot = row->childItems()[2];
    dot->setProperty("width", 90);
    Advance(100ms);
    ASSERT_GT(dot->width(), 9);
    // No Step follows, so the dropped dots still await deletion, with about 900 ms of animation
    // left, when Clear runs.
    row->setProperty("dots", 1);

    Stage::Instance()->Clear();
    EXPECT_FALSE(dot);
}

} // namespace
} // namespace kestrova

#include "SceneObjectTest.moc"
