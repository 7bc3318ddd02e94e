/*
 * Checks what the monkey can see and tap by laying small QML items over the running client and
 * asking again. Cover builds such an item from a snippet and puts it in a layer of the stage, then
 * the fixture's own Reachable, ScreenTakesTaps, BadTexts or ExpectToComeBack must answer for it.
 * Frames or time must pass between a change and the question. One test goes further and plays a
 * short round with a drawing that fails.
 */
#include "Monkey.h"

#include "engine/controls/Button.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "ui/panels/navigation/PanelService.h"

#include <QQuickWindow>

namespace kestrova {
namespace {

using MonkeyEyes = Monkey;

// The counter gives every snippet a template name of its own, since templates are added and
// created by name. The imports are put in front here, so a caller passes the root item alone. The
// default layer lies above the screens and dialogs.
QQuickItem* Cover(const QByteArray& qml, Layer layer = Layer::Alerts)
{
    static int count = 0;
    const QString name = Format("MonkeyCover{0}", ++count);
    Templates::Instance()->Add(name, "import QtQuick\nimport Kestrova.Engine\n" + qml);
    return Templates::Instance()->Create(name, Stage::Instance()->LayerItem(layer));
}

/// Stands for a drawing that goes wrong, as a picture's or a plate's might: only a frame that is drawn meets it.
class FaultyDrawing : public QQuickItem
{
public:
    explicit FaultyDrawing(QQuickItem* parent) : QQuickItem(parent)
    {
        // Without this flag the scene graph does not call updatePaintNode, and the error would not
        // come up.
        setFlag(ItemHasContents);
        setSize({1, 1});
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        // Handed over as an exception pointer, not thrown, because the caller is Qt's scene graph
        // and an exception must not unwind through it.
        ReportError(std::make_exception_ptr(Error("The drawing went wrong")));
        return old;
    }
};

TEST_F(MonkeyEyes, SeeNothingToTapUnderAnOverlayThatTakesEveryPress)
{
    LaunchSignedIn();
    ASSERT_FALSE(Reachable().isEmpty());

    // A bare MouseArea takes the press but is no target itself, so covering the whole window with
    // one leaves the list empty.
    QQuickItem* glass = Cover("Item { anchors.fill: parent; opacity: 0.01; MouseArea { anchors.fill: parent } }");
    Frames(2);
    EXPECT_TRUE(Reachable().isEmpty());

    // Qt Quick still delivers presses to an item of zero opacity; hiding it with visible is what
    // lets them through.
    glass->setOpacity(0);
    Frames(2);
    EXPECT_TRUE(Reachable().isEmpty()) << "fully transparent, it takes every press all the same";

    glass->setVisible(false);
    Frames(2);
    EXPECT_FALSE(Reachable().isEmpty());
}

TEST_F(MonkeyEyes, SeeTheScreenShutByADialogWhoseButtonAloneTakesTaps)
{
    LaunchSignedIn();
    ASSERT_TRUE(ScreenTakesTaps());

    // The button is declared after the MouseArea and so lies above it; the other way round the
    // area would take its taps too.
    QQuickItem* dialog = Cover("Item { anchors.fill: parent; MouseArea { anchors.fill: parent } "
                               "Button { anchors.centerIn: parent; width: 300; height: 120; text: 'OK' } }");
    Frames(2);
    EXPECT_FALSE(Reachable().isEmpty()) << "its button is there to tap";
    EXPECT_FALSE(ScreenTakesTaps()) << "but the screen beneath takes none";

    dialog->setVisible(false);
    Frames(2);
    EXPECT_TRUE(ScreenTakesTaps());
}

TEST_F(MonkeyEyes, SeeNoButtonThatAClippingParentHides)
{
    LaunchSignedIn();
    // The full-size MouseArea shuts off the screen beneath, so whatever is found comes from the
    // snippet. The cover is deleted before returning, or it would lie under the next probe.
    const auto reachable = [this](const char* qml) {
        QQuickItem* cover =
            Cover(QByteArray("Item { anchors.fill: parent; MouseArea { anchors.fill: parent } ") + qml + " }");
        Frames(2);
        const bool found = !Reachable().isEmpty();
        delete cover;
        return found;
    };
    EXPECT_FALSE(reachable("Item { clip: true; width: 10; height: 10; Button { x: 100; y: 300; width: 300; height: "
                           "120 } }"))
        << "clipped out of sight";
    // The button's centre is at 450, 360, beyond the clip's width of 400. Its top left corner
    // still shows, but a tap goes to the centre.
    EXPECT_FALSE(reachable("Item { clip: true; width: 400; height: 400; Item { Button { x: 300; y: 300; width: 300; "
                           "height: 120 } } }"))
        << "its centre clipped by a parent's parent";
    EXPECT_TRUE(reachable("Item { clip: true; width: 400; height: 400; Button { x: 100; y: 100; width: 200; height: "
                          "120 } }"))
        << "within the clipping parent";
    EXPECT_TRUE(reachable("Item { width: 10; height: 10; Button { x: 100; y: 300; width: 300; height: 120 } }"))
        << "beyond a parent that does not clip";
    EXPECT_FALSE(reachable("Button { x: -400; y: 300; width: 300; height: 120 }")) << "beside the window";
    // Hidden rows keep their height, so the third starts at 2 * 120 = 240 in a list 100 high.
    EXPECT_FALSE(reachable("ListView { clip: true; y: 300; width: 400; height: 100; model: 3; delegate: Button { "
                           "width: 300; height: 120; visible: index == 2 } }"))
        << "a row of a clipping list below its end";
    // With the content scrolled by 900, a button at 200 stands at -700 in the view; the one at
    // 1000 in the next probe stands at 100, within its height of 400.
    EXPECT_FALSE(reachable("Flickable { clip: true; y: 300; width: 400; height: 400; contentHeight: 2000; contentY: "
                           "900; Button { y: 200; width: 300; height: 120 } }"))
        << "scrolled off the top of a clipping view";
    EXPECT_TRUE(reachable("Flickable { clip: true; y: 300; width: 400; height: 400; contentHeight: 2000; contentY: "
                          "900; Button { y: 1000; width: 300; height: 120 } }"))
        << "scrolled into a clipping view";
}

TEST_F(MonkeyEyes, SeeTheScreenShutWhenOnlyAToastHasAButton)
{
    LaunchSignedIn();
    Cover("Item { anchors.fill: parent; MouseArea { anchors.fill: parent } }", Layer::Dialogs);
    Frames(2);
    ASSERT_FALSE(ScreenTakesTaps());

    // Something can be tapped again, yet it belongs to a toast and not to the screen, so the two
    // questions must differ here.
    Cover("Button { x: 100; y: 100; width: 300; height: 120; text: 'Show' }", Layer::Toasts);
    Frames(2);
    ASSERT_FALSE(Reachable().isEmpty()) << "the toast's button is there to tap";
    EXPECT_FALSE(ScreenTakesTaps());
}

TEST_F(MonkeyEyes, SeeTheScreenShutWhenADialogCoversTheHoleOfATutorial)
{
    LaunchSignedIn();
    // The button lies in the screens' layer, and the overlay gets it as a mask: the hole over it
    // lets the tap through to the screen.
    QQuickItem* target = Cover("Button { x: 100; y: 600; width: 300; height: 120; text: 'Go' }", Layer::Screens);
    Await(PanelService::OpenPanel(PanelTypes::Tutorial,
                                  PanelTutorialProvider::Data{{.masks = QList<QPointer<QQuickItem>>{target}}}));
    Advance(1s);
    ASSERT_TRUE(ScreenTakesTaps()) << "the tutorial's hole";

    // A dialog above the overlay, as the no-connection one is, takes the tap in the hole itself.
    Cover("Item { anchors.fill: parent; MouseArea { anchors.fill: parent } "
          "Button { anchors.centerIn: parent; width: 300; height: 120; text: 'OK' } }");
    Frames(2);
    EXPECT_FALSE(ScreenTakesTaps());
}

TEST_F(MonkeyEyes, SeeNoWayOnInADialogThatComesBackAfterItsOk)
{
    LaunchSignedIn();
    const auto stuck = [&](std::optional<Seconds> comesBackAfter) {
        const QPointer<QQuickItem> dialog =
            Cover("Item { id: dialog; anchors.fill: parent; MouseArea { anchors.fill: "
                  "parent } Button { anchors.centerIn: parent; width: 300; height: 120; "
                  "text: 'OK'; onClicked: dialog.visible = false } }",
                  Layer::Dialogs);
        // The click first hides the dialog by its own onClicked; the timer shows it again after
        // the given time, as a dialog does whose cause persists.
        if (comesBackAfter)
            QObject::connect(dialog->findChild<Button*>(), &Button::clicked, dialog, [dialog, comesBackAfter] {
                FrameLoop::Instance()->AtTime(FrameLoop::Instance()->Time() + *comesBackAfter, [dialog] {
                    // The timer may fire after the probe has deleted the dialog; the QPointer is
                    // null by then.
                    if (dialog)
                        dialog->setVisible(true);
                });
            });
        Frames(2);
        bool found = false;
        try {
            ExpectToComeBack("a probe");
        } catch (const Error& finding) {
            // The words given to ExpectToComeBack return in the finding, which tells this one from
            // other errors.
            found = QString(finding.what()).contains("stuck at a probe");
        }
        delete dialog;
        return found;
    };
    EXPECT_TRUE(stuck(1500ms));
    EXPECT_FALSE(stuck(std::nullopt)) << "an OK that closes the dialog for good is the way on";
}

TEST_F(MonkeyEyes, MeetWhatOnlyDrawingReachesInOneRoundOfFour)
{
    int drawing = 0;
    for (std::uint64_t seed = 60000; seed < 60400; ++seed)
        drawing += Draws(seed);
    // One in four of 400 seeds is 100; the fixed range of seeds may give 75 to 125.
    EXPECT_NEAR(drawing, 100, 25);

    std::uint64_t seed = 1;
    // A round that does not draw would pass the faulty item by, so the first seed that draws is
    // looked for.
    while (!Draws(seed))
        ++seed;
    // Set before Play, which starts the client. The window's content item becomes the parent and
    // owns the item.
    beforeStart = [] { new FaultyDrawing(Stage::Instance()->Window()->contentItem()); };
    EXPECT_THAT([&] { Play(seed, 3); }, testing::ThrowsMessage<Error>(testing::HasSubstr("The drawing went wrong")));
}

TEST_F(MonkeyEyes, SeeAKeyShownAsItStands)
{
    LaunchSignedIn();
    // The screen must start without findings, as the exact match below would also fail on one of
    // its own.
    ASSERT_EQ(BadTexts(), QStringList());

    // Six of the seven labels are findings. ANA_SAYFA has the look of a key but is a plain text,
    // so capitals and underscores alone do not count. A key is also found inside a longer text, as
    // in COUNTRY_TR(+90), and is reported without what surrounds it.
    Cover("Column { Label { text: 'TXT_NAVBAR_HOME' } Label { text: 'ANA_SAYFA' } Label { textKey: 'NO_SUCH_KEY_HERE' "
          "} Label { text: 'COUNTRY_TR(+90)' } Label { text: 'Kod: TXT_CODE' } Label { text: 'Hata: CodeExpired' } "
          "Label { text: 'ERROR_TITLE' } }");
    Frames(2);
    EXPECT_THAT(BadTexts(), testing::UnorderedElementsAre(
                                "the key TXT_NAVBAR_HOME stands as a text", "the key NO_SUCH_KEY_HERE stands as a text",
                                "the key COUNTRY_TR stands as a text", "the key TXT_CODE stands as a text",
                                "the key CodeExpired stands as a text", "the key ERROR_TITLE stands as a text"));
}

} // namespace
} // namespace kestrova
