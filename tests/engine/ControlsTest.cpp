/*
 * Exercises the engine's controls in a real scene: texts, pictures, plates, buttons, toggles,
 * input fields, scrolling and dragging. A test builds a small QML tree with Create, finds its
 * controls by type and drives them with simulated touches, keys and time. Results are read from
 * properties, from pixels of the grabbed window, or from the list of events heard, which is
 * emptied whenever it is checked. Find gives the last control of its type and FindAll gives them
 * in the order of the tree, which many checks rely on.
 */
#include "engine/controls/Controls.h"
#include "engine/controls/RichText.h"
#include "engine/controls/RoundedPlate.h"
#include "support/scene/SceneRig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace kestrova {

using testing::ElementsAre;

// A scene together with a log of events, so that a test can compare their order and arguments as
// one string.
class ControlsTest : public SceneRig
{
public:
    /// Notes each raise of `event` in `heard`, as `pattern` filled with its arguments.
    template <class... Args>
    void Listen(Event<Args...>& event, const QString& pattern)
    {
        event.Subscribe(&owner, [this, pattern](const Args&... args) { heard << Format(pattern, args...); });
    }

    // Empties the log as it is read, so a check covers only what happened since the one before.
    QString Heard() { return std::exchange(heard, {}).join(", "); }

    QStringList heard;
};

TEST_F(ControlsTest, KeyedTextsFollowTheLanguageUntilATextIsSet)
{
    QString language = "tr";
    Texts::SetLookup(&owner, [&](const QString& key) { return language + ':' + key; });
    Create("Item { Label { textKey: 'A' } Label { textKey: 'B' } Button { textKey: 'C' } }");
    // This is the label with key B, the last one. A text set by hand wins over the key, so the
    // change of language must leave it alone.
    Find<Label>()->SetText("fixed");

    language = "en";
    // The lookup holds the language by reference, so it answers with the new one as soon as this
    // makes the controls ask again.
    Texts::Changed.Raise();
    EXPECT_THAT(VisibleTexts(), ElementsAre("en:A", "fixed"));
    EXPECT_EQ(WithText("en:C"), Find<Button>());
}

TEST_F(ControlsTest, RichTextLetsOnlyItsOwnTagsThrough)
{
    const QString html = RichTextToHtml("<b><size=40>Title</size></b>\n<img src='x'> & <size=1;x>%1<br>end</b></size>");
    // The image tag and the size with more than a number in it are shown as plain text. The line
    // break becomes a new line, the closing tags left without an opening one vanish, and the
    // percent sign is not taken for a placeholder.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(html).toPlainText(), "Title\n<img src='x'> & <size=1;x>%1\nend");
    EXPECT_TRUE(html.contains("font-weight:700;font-size:40px;\">Title<"));

    // A title inside a text takes the look's title face; a small bold run and a large plain one keep the text's own.
    const TitleFace title{"Display", 40};
    // The title face needs both bold and at least its size of 40: bold 40 takes it, bold 39 and
    // plain 52 do not.
    EXPECT_TRUE(RichTextToHtml("<b><size=40>Title</size></b>", title).contains("font-family:'Display';\">Title<"));
    EXPECT_FALSE(RichTextToHtml("<b><size=39>Bold</size></b>", title).contains("font-family"));
    EXPECT_FALSE(RichTextToHtml("<size=52>Large</size>", title).contains("font-family"));
}

TEST_F(ControlsTest, LabelsKeepTheirLayoutRightAsTheirTextChanges)
{
    Create(R"(import QtQuick.Layouts
        ColumnLayout { width: 400
            Label { Layout.fillWidth: true; wrap: true; font.pixelSize: 40 }
            Label { Layout.fillWidth: true; wrap: true; rich: true; font.pixelSize: 40 }
            Item { Label { width: Math.min(implicitWidth, 400); shrink: true; font.pixelSize: 40 } }
            Label { Layout.maximumWidth: 400; font.pixelSize: 40 }
            Item { Label { width: 400; wrap: true; font.pixelSize: 40 } }
            Item { Label { width: text === '' ? 10 : Math.min(implicitWidth, 390) + 10; font.pixelSize: 40 } } })");
    // By index: 0 and 1 wrap in a layout, the second as rich text; 2 shrinks to fit 400; 3 is
    // limited by the layout; 4 wraps at a fixed width; 5 binds its width to its own natural width.
    const QList<Label*> labels = FindAll<Label>();
    const auto show = [&](const QString& text) {
        for (Label* label : labels)
            label->SetText(text);
        // Layouts and bindings need frames to settle after a new text before sizes are read.
        Frames(2);
    };
    show("word");
    // Label 3 is given no width, only a limit, so one word gives it its natural size, the measure
    // for the others.
    const QSizeF word = labels[3]->size();

    show(QString("word ").repeated(20));
    EXPECT_GT(labels[0]->height(), 3 * word.height());
    EXPECT_GT(labels[1]->height(), 3 * word.height());
    EXPECT_GT(labels[4]->height(), 3 * word.height());
    // The first child is the item that paints the text. Its content must stay within 400 in all
    // six, whether it wraps, shrinks or is cut.
    for (const Label* label : labels)
        EXPECT_LE(label->childItems().first()->property("contentWidth").toDouble(), 400);

    // Going back to a short text shows a height or width left over from the long one.
    show("word");
    EXPECT_EQ(labels[0]->height(), word.height());
    EXPECT_EQ(labels[4]->height(), word.height());
    // A binding that first asks for the natural width once it has a text gets it, without looping back to itself.
    EXPECT_EQ(labels[5]->width(), word.width() + 10);
    EXPECT_EQ(labels[2]->size(), word);
    EXPECT_EQ(labels[3]->size(), word);
    // A text whose width is given still tells its natural width when asked, and follows its text.
    EXPECT_EQ(labels[4]->implicitWidth(), word.width());
    show("words");
    EXPECT_GT(labels[4]->implicitWidth(), word.width());
    // A label that kept the width of the shorter word would cut off the added letter.
    for (const Label* label : labels)
        EXPECT_FALSE(label->childItems().first()->property("truncated").toBool());
}

TEST_F(ControlsTest, APictureIsFittedTintedAndFilled)
{
    Create("Picture { width: 400; height: 400; tint: 'red'; fill: 0.5 }");
    QImage white(20, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    Picture* picture = Find<Picture>();
    picture->SetImage(white);
    // Tells for four window pixels whether they are red: the top left corner, then points in the
    // upper right, lower left and lower right. The picture's 400 units are 200 pixels here.
    const auto quarters = [] {
        const QImage screen = Stage::Instance()->Window()->grabWindow();
        QString painted;
        for (const QPoint at : {QPoint(1, 1), QPoint(150, 20), QPoint(50, 120), QPoint(150, 120)})
            painted += screen.pixelColor(at) == Qt::red ? 'x' : '.';
        return painted;
    };
    // Fitted whole, the 20 by 10 image covers 200 by 100 pixels, from 50 to 150 down. Half filled,
    // it ends at 100 across, so only the point at 50, 120 is painted.
    EXPECT_EQ(quarters(), "..x.");

    picture->SetFit(Picture::Cover);
    picture->SetFillMethod(Picture::Radial);
    // Cover fills the whole square, and half of a radial fill is its right side.
    EXPECT_EQ(quarters(), ".x.x");

    picture->SetFill(1);
    picture->SetRadius(100);
    // The full fill paints all but the corner, which the radius cuts away.
    EXPECT_EQ(quarters(), ".xxx");

    picture->SetImage({});
    EXPECT_EQ(quarters(), "....");
}

TEST_F(ControlsTest, PicturesDrawnOnThePoolShowInTheFirstFrameThatShowsThem)
{
    // Each picture draws on a pool thread while the frame goes on; the frame waits for them all.
    Create(R"(Grid { columns: 4
        Repeater { model: ["red", "lime", "blue", "yellow", "cyan", "magenta", "red", "lime"]
            Picture { width: 100; height: 100; tint: modelData; radius: 10 } } })");
    QImage white(30, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QList<Picture*> pictures = FindAll<Picture>();
    ASSERT_EQ(pictures.size(), 8);
    for (Picture* picture : pictures)
        picture->SetImage(white);

    // A cut-out reads what a picture draws before any frame has shown it.
    pictures.first()->ensurePolished();
    EXPECT_EQ(pictures.first()->DrawnImage().pixelColor(pictures.first()->DrawnImage().rect().center()), Qt::red);

    const QImage screen = Stage::Instance()->Window()->grabWindow();
    QStringList shown;
    for (const Picture* picture : pictures)
        shown << screen.pixelColor(picture->mapToScene({50, 50}).toPoint()).name();
    // The pictures share one white image, so a colour seen can only be the picture's own tint, and
    // the list shows that none was swapped or late.
    EXPECT_EQ(shown.join(' '), "#ff0000 #00ff00 #0000ff #ffff00 #00ffff #ff00ff #ff0000 #00ff00");
}

TEST_F(ControlsTest, ARoundedPlateStretchesItsPiecesWithoutBlurringItsCornersOrBorder)
{
    Create("RoundedPlate { width: 600; height: 300; radius: 100; color: 'red'; border { width: 20; color: 'blue' } }");
    auto& plate = *Find<RoundedPlate>();
    // What lies at each place, in units: outside the corner's arc, on the border, inside.
    const auto at = [](std::initializer_list<QPointF> places) {
        const double scale = Stage::Instance()->PixelScale();
        const QImage screen = Stage::Instance()->Window()->grabWindow();
        QString seen;
        for (const QPointF place : places) {
            const QColor colour = screen.pixelColor((place * scale).toPoint());
            seen += colour == Qt::red ? 'r' : colour == Qt::blue ? 'b' : '.';
        }
        return seen;
    };
    // Looks at the top left corner, the middles of the top, left, right and bottom edges, the
    // centre, and a point near the bottom right corner. With a radius of 100, 4,4 lies about 136
    // from the arc's centre and so outside; the last point lies about 57 from its own, inside the
    // border's inner edge at 80.
    const auto edges = [&](double width, double height) {
        return at({{4, 4},
                   {width / 2, 8},
                   {8, height / 2},
                   {width - 8, height / 2},
                   {width / 2, height - 8},
                   {width / 2, height / 2},
                   {width - 60, height - 60}});
    };
    EXPECT_EQ(edges(600, 300), ".bbbbrr");

    plate.setSize({900, 500});
    // The same answers at another size: the border keeps its width and the corners their radius
    // while the middle stretches.
    EXPECT_EQ(edges(900, 500), ".bbbbrr");

    plate.Border()->SetWidth(0);
    plate.SetColor(Qt::blue);
    EXPECT_EQ(edges(900, 500), ".bbbbbb");

    // A radius past half the shorter side rounds that side whole, as a rectangle's does.
    plate.setSize({900, 100});
    // The height of 100 limits the radius to 50. The place 895,5 is about 64 from the arc's centre
    // at 850,50 and stays empty, while 890,50 is 40 away and painted.
    EXPECT_EQ(at({{2, 2}, {40, 50}, {450, 6}, {890, 50}, {895, 5}}), ".bbb.");

    // Anchored inside margins wider than its parent, it has a negative size and draws nothing.
    plate.setSize({-40, 100});
    EXPECT_EQ(at({{2, 2}, {20, 50}}), "..");
}

TEST_F(ControlsTest, AButtonTakesTapsOnATargetOfFingerSize)
{
    Create(R"(Item { Button { text: 'back'; width: 1080; height: 1000 }
        Button { text: 'a'; x: 500; y: 500; width: 40; height: 40 }
        Button { text: 'b'; x: 500; y: 540; width: 40; height: 40 } })");
    for (Button* button : FindAll<Button>())
        Listen(button->Clicked, button->Text());
    Button* b = Find<Button>();

    // Button b is drawn from 500 to 540 across and from 540 to 580 down. The place 570,600 misses
    // that but falls on its widened target, while 600,600 is beyond it and reaches the button
    // behind. A touch on a itself goes to a, close as b is.
    for (const QPointF point : {QPointF(520, 520), QPointF(570, 600), QPointF(570, 600), QPointF(600, 600)})
        TapAt(point);
    EXPECT_EQ(Heard(), "a, b, b, back");

    // A finger that leaves the button before lifting makes no click, on it or on the one behind.
    Drag(CentreOf(b), {900, 900});
    Press(CentreOf(b));
    EXPECT_TRUE(b->IsPressed());
    // Disabling a held button ends its press, so the release that follows clicks nothing.
    b->setEnabled(false);
    Release();
    EXPECT_FALSE(b->IsPressed());
    b->setEnabled(true);
    // Unlike a disabled one, this button still takes the tap and drops it; passed on, it would be
    // heard from the button behind.
    b->SetInteractable(false);
    Tap(b);
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn)
{
    // Toggle c stands outside the group's item and joins through its group property, as index 2
    // after a and b.
    Create(R"(Item { ToggleGroup { id: tabs; Row { Toggle { text: 'a'; width: 200; height: 200; isOn: true }
                                                   Toggle { text: 'b'; width: 200; height: 200 } } }
                     Toggle { text: 'c'; y: 400; width: 200; height: 200; group: tabs } })");
    ToggleGroup* group = Find<ToggleGroup>();
    Listen(group->SelectionChanged, "tab {0}");
    for (Toggle* toggle : FindAll<Toggle>())
        toggle->ValueChanged.Subscribe(&owner, [=, this](bool on) { heard << toggle->Text() + (on ? "+" : "-"); });

    Tap("c");
    Tap("c");
    // The old toggle goes off before the new one comes on, and the group reports last. The second
    // tap on c changes nothing and raises nothing.
    EXPECT_EQ(Heard(), "a-, c+, tab 2");

    // With false the selection changes silently, so the next check hears only the tap after it.
    group->Select(1, false);
    EXPECT_EQ(group->SelectedIndex(), 1);
    group->SetAllowSwitchOff(true);
    Tap("b");
    EXPECT_EQ(Heard(), "b-");
    // With switching off allowed, a tap on the chosen toggle leaves none chosen, which is index
    // -1, and the group raises no SelectionChanged for it.
    EXPECT_EQ(group->SelectedIndex(), -1);
}

TEST_F(ControlsTest, AnInputFieldReportsChangesAndTheEndOfEditing)
{
    QQuickItem* root = Create("Item { InputField { width: 600; height: 120; digitsOnly: true; maxLength: 4 } }");
    InputField* field = Find<InputField>();
    Listen(field->Changed, "{0}");
    Listen(field->EditEnded, "end {0}");
    Listen(field->Submitted, "submit {0}");

    Tap(field);
    Type("1a2");
    // Disabling the field's parent for a moment must not end the editing: the typing goes on, and
    // no end is heard until the tap elsewhere.
    root->setEnabled(false);
    root->setEnabled(true);
    Type("345");
    TapAt({500, 900});
    Type("6");
    // The letter and the fifth digit are dropped without a Changed, and the 6 comes after the end
    // of editing.
    EXPECT_EQ(Heard(), "1, 12, 123, 1234, end 1234");

    field->SetTextWithoutNotify("");
    QGuiApplication::clipboard()->setText("5-6");
    Tap(field);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    field->SetPasteAllowed(false);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    // A tap at the left edge puts the cursor before the text, so the 7 makes 756 out of 56. The
    // second paste, no longer allowed, left nothing.
    TapAt({2, 60});
    Type("7");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Heard(), "56, 756, end 756, submit 756");

    Tap(field);
    // Destroying a field that is being edited must not raise EditEnded on its way out.
    Destroy(root);
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromButtonsButNotFromSliders)
{
    Create(R"(ScrollView { width: 1000; height: 1000; endPadding: 100
        Column { Button { width: 1000; height: 800 } Slider { width: 1000; height: 200; to: 10; step: 2 }
                 Item { width: 1; height: 2000 } } })");
    ScrollView* view = Find<ScrollView>();
    Listen(Find<Button>()->Clicked, "tap");
    Listen(view->EndReached, "end");

    Drag({100, 900}, {640, 300});
    // Letting go at 640 of 1000 is about 6.4 on a scale to 10, and the step of 2 makes it 6. The
    // finger also moved up by 600, which the slider keeps from the view.
    EXPECT_EQ(Find<Slider>()->Value(), 6);
    EXPECT_EQ(view->ScrollPosition(), 0);

    // Neither a sideways nor an upward drag from the button may click it; only the upward one
    // scrolls.
    Drag({100, 400}, {900, 400});
    Drag({500, 700}, {500, 300});
    Advance(2s);
    EXPECT_GT(view->ScrollPosition(), 300);
    EXPECT_EQ(Heard(), "");

    view->ScrollTo(1e6);
    Advance(1s);
    // The far target is limited to the end: 800, 200 and 2000 of content with 100 of padding make
    // 3100, less the view's 1000.
    EXPECT_EQ(view->ScrollPosition(), 2100);
    EXPECT_EQ(Heard(), "end");

    view->JumpToItem(Find<Slider>());
    // The slider's middle lies at 900 in the content, so centring it in the view puts the scroll
    // position at 400.
    EXPECT_EQ(CentreOf(Find<Slider>()).y(), 500);

    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Stage::Instance()->Window(), &wheel);
    }
    Advance(1s);
    // Two notches move the view by 480 from 400, that is 240 for each.
    EXPECT_EQ(view->ScrollPosition(), 880);
}

TEST_F(ControlsTest, ADragAreaSharesTheFingerWithButtonsAndScrolling)
{
    Create(R"(ScrollView { width: 1000; height: 1000
        DragArea { width: 1000; height: 3000; axes: Qt.Horizontal; Button { width: 400; height: 3000 } } })");
    DragArea* area = Find<DragArea>();
    Listen(Find<Button>()->Clicked, "button");
    area->Tapped.Subscribe(&owner, [this] { heard << "tap"; });
    area->DragBegan.Subscribe(&owner, [this] { heard << "begin"; });
    area->DragEnded.Subscribe(&owner, [this](DragGesture drag) { heard << Format("end {0}", drag.Offset().x()); });

    TapAt({200, 500});
    TapAt({800, 500});
    Drag({100, 500}, {300, 500});
    Drag({900, 500}, {500, 500});
    // A press on the button becomes the area's drag once it moves sideways, and the button is then
    // not clicked. A tap counts for the area only where no button lies.
    EXPECT_EQ(Heard(), "button, tap, begin, end 200, begin, end -400");

    // The same upward drag starts once on the button and once beside it; both times the view takes
    // it, and the area must let go of its press.
    for (const double x : {200, 800}) {
        Find<ScrollView>()->SetScrollPosition(0);
        Drag({x, 800}, {x, 400});
        EXPECT_GT(Find<ScrollView>()->ScrollPosition(), 300);
        EXPECT_FALSE(area->IsPressed());
    }
    Find<ScrollView>()->SetScrollPosition(0);
    Press({500, 500});
    MoveTo({600, 500});
    // Switching the area off in mid-drag ends the drag at once with the offset so far, and the
    // later release adds no second end.
    area->SetActive(false);
    Release();
    EXPECT_EQ(Heard(), "begin, end 100");
}

} // namespace kestrova
