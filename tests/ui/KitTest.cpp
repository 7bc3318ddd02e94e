/*
 * Puts the kit's controls on a backdrop and checks how they behave together: typing into a field,
 * captions that share one text size, a dialog taller than the window, and a list that spins while
 * it loads. The first test mainly builds many controls in several states for two pictures. The
 * others change a property or send a tap, let frames or time pass, and read the result.
 */
#include "engine/controls/Controls.h"
#include "support/scene/SceneRig.h"
#include "ui/kit/KitServices.h"
#include "ui/kit/Theme.h"

namespace kestrova {

class KitTest : public SceneRig
{
public:
    KitTest() { AddKitServices(services); }

    // The content becomes the inside of a Backdrop, and that Backdrop is returned, so a test can
    // search it by object name or destroy all of it at once.
    QQuickItem* Screen(const QByteArray& content)
    {
        return Create("import QtQuick.Layouts\nimport Kestrova.Ui\nBackdrop {\n" + content + "}");
    }
};

TEST_F(KitTest, DrawsEveryLook)
{
    QQuickItem* sheet = Screen(R"(ScrollColumn { anchors.fill: parent; sidePadding: Theme.edge; startPadding: 36
        RowLayout { spacing: 24
            Picture { art: "logo"; Layout.preferredWidth: 120; Layout.preferredHeight: 140 }
            Title { text: "Boğaz Fırtınası"; Layout.fillWidth: true }
            IconButton { icon: "sensors"; ink: Theme.danger }
            IconButton { icon: "menu"; Badge { x: 76; text: "3" } } }
        ColumnCard {
            RowLayout { Heading { text: "Kadrom" } Badge {} Badge { text: "120"; ground: Theme.gold } Spacer {}
                Pill { icon: "timer"; text: "2g 04:18:09"; ink: Theme.gold } }
            RowLayout { spacing: 36; Figure { text: "7,5 M"; color: Theme.action } ProgressBar { value: 0.8 }
                ProgressRing { value: 0.65; implicitWidth: 96; implicitHeight: 96 } Spinner {} }
            Divider {}
            Body { Layout.fillWidth: true; rich: true
                text: "<b>03<pos=25%>14<pos=50%>59</b><br><size=30><pos=0%>gün</pos><pos=25%>saat<pos=50%><i>dk</size>" } }
        RowLayout { spacing: 16; Chip { text: "13. Hafta" } ChipToggle { text: "14. Hafta"; isOn: true }
            Segmented { Segment { text: "1. Kadro"; isOn: true } SegmentButton { text: "2. Kadro" } } }
        RowLayout { spacing: 24; SearchField { placeholder: "Futbolcu ara" } IconButton { icon: "tune"; radius: Theme.radius } }
        PasswordField { text: "secret"; icon: "lock"; invalid: true }
        CardButton { Layout.fillWidth: true; selected: true
            Row { x: 36; y: 26; spacing: 12
                Repeater { model: ["shirt", "crest", "coach", "picture"]
                    Picture { width: 108; height: 108; placeholder: "placeholder-" + modelData } }
                Column { Strong { width: 320; text: "Abdülkerim Karaosmanoğlu" } Caption { text: "Kuzeyspor" } } } }
        MenuRow { icon: "language"; text: "Dil"; value: "Türkçe" }
        RowLayout { spacing: 36; CheckBox { text: "Kabul"; isOn: true } Radio { text: "Bir"; isOn: true } Radio {}
            Switch {} Switch { isOn: true } }
        SliderBar { value: 0.4 }
        RowLayout { SmallButton { text: "Katıl"; icon: "add" } TextButton { text: "Şifremi unuttum" } Spacer {} Small { text: "12 P" } }
        RowLayout { spacing: 24; DangerButton { text: "Sil"; icon: "delete" } GoldButton { text: "Efsane ligine katıl" }
            PrimaryButton { text: "Kaydet"; interactable: false } }
        PrimaryButton { text: "Kadronu kur" } })");
    // The tap goes to the placeholder's text and has to give its field the focus, since Type() is
    // told of no item.
    Tap("Futbolcu ara");
    Type("Işık");
    const QList<InputField*> fields = FindAll<InputField>();
    // The field is looked up by its placeholder, so the check does not depend on how many input
    // fields the sheet has or in which order they come.
    const auto search = std::ranges::find(fields, QString("Futbolcu ara"), &InputField::Placeholder);
    ASSERT_NE(search, fields.end());
    EXPECT_EQ((*search)->Text(), QString("Işık")) << "the typed text reached the tapped field";
    Shot("kit-controls");
    // The first sheet goes before the second is built, so that the next picture holds the surfaces
    // alone.
    Destroy(sheet);

    Screen(R"(ListBox { width: 1080; height: 600; loading: false }
        DialogCard { anchors.verticalCenterOffset: -150
            IconDisc { icon: "warning" }
            DialogTitle { text: "Kadron kaydedilmedi" }
            DialogText { text: "Şimdi çıkarsan değişikliklerin kaybolacak." }
            ButtonRow { SecondaryButton { text: "Çık" } PrimaryButton { text: "Kaydet" } } }
        BottomSheet { Heading { text: "Bize yaz" } TextField { multiline: true; placeholder: "Mesajın" }
            Switch { text: "Yanıt gelince bana bildirim gönder, e-posta da yolla" } })");
    Shot("kit-surfaces");
}

TEST_F(KitTest, EvenCaptionsTakeTheSizeThatFitsTheLongestShownCaption)
{
    // The row works out evenSize from its captions and both buttons bind their text size to it, so
    // one long caption makes both smaller.
    QQuickItem* sheet = Screen(R"(ButtonRow { objectName: "row"; width: 600; evenText: true
        SecondaryButton { objectName: "home"; text: "Ev"; textSize: parent.evenSize; Layout.fillWidth: true }
        PrimaryButton { objectName: "away"; text: "Deplasman"; textSize: parent.evenSize; Layout.fillWidth: true } })");
    auto* row = sheet->findChild<QQuickItem*>("row");
    auto* away = sheet->findChild<QQuickItem*>("away");
    ASSERT_TRUE(row && away);
    // A frame runs before each reading, so that a change made just before it has been laid out.
    const auto size = [&] {
        Frames(1);
        return row->property("evenSize").toInt();
    };
    const int even = size();
    EXPECT_GT(even, 20);
    EXPECT_LE(even, Theme::StrongSize);

    // A caption of another language, and back.
    away->setProperty("text", QString::fromUtf8("Deplasman takımı kazanır"));
    const int longer = size();
    EXPECT_LT(longer, even);
    away->setProperty("text", QString("Deplasman"));
    // The size has to grow back to exactly its first value: it follows the captions shown now, not
    // the smallest size so far.
    EXPECT_EQ(size(), even);

    row->setWidth(400);
    EXPECT_LT(size(), even) << "narrower buttons";
    row->setWidth(600);
    away->setProperty("text", QString::fromUtf8("Deplasman takımı kazanır"));
    // Width and caption are again those that gave `longer`, so a greater size can only come from
    // leaving the hidden button out.
    away->setVisible(false);
    EXPECT_GT(size(), longer) << "a hidden button does not count";
    row->setProperty("evenText", false);
    EXPECT_EQ(size(), Theme::StrongSize);
}

TEST_F(KitTest, ATallDialogScrollsAndKeepsTapsFromItsScrim)
{
    // 600 words make the card taller than the window, so its button starts out of sight. The scrim
    // is itself a button, which lets the test see whether a tap went past the card.
    Screen(R"(Scrim { text: "behind" }
        DialogCard { DialogText { text: "word ".repeat(600) } PrimaryButton { text: "OK" } })");
    QStringList taps;
    // `button` is captured by value because the loop variable is gone when a click comes; `taps`
    // is shared by reference to keep the order of the clicks.
    for (Button* button : FindAll<Button>())
        button->Clicked.Subscribe(&owner, [&taps, button] { taps << button->Text(); });
    Frames(2);

    // The first point lies on the card's text and must reach no button. Tap("OK") scrolls the
    // button into view first. The last point, 20 units from the left edge, is beside the card and
    // belongs to the scrim. That leaves two clicks out of three taps.
    TapAt({540, 1000});
    Tap("OK");
    TapAt({20, 1000});
    EXPECT_EQ(taps, QStringList({"OK", "behind"}));
}

TEST_F(KitTest, AListSpinsUntilItsRowsCome)
{
    Screen("ListBox { anchors.fill: parent; emptyKey: 'nothing' }");
    // It is the picture's parent that turns. It is fetched while the list still loads, because
    // Find() returns visible items only and could miss it later.
    const QQuickItem* spinner = Find<Picture>()->parentItem();
    Advance(200ms);
    EXPECT_GT(spinner->rotation(), 0);
    EXPECT_FALSE(Shows("nothing"));

    // No rows is an answer too: the list stops loading and shows its empty text. The angle must
    // then stand still, so that a spinner out of use does not go on animating.
    Find<RecyclingList>()->Reload(0);
    const double angle = spinner->rotation();
    Advance(200ms);
    EXPECT_TRUE(Shows("nothing"));
    EXPECT_EQ(spinner->rotation(), angle);
}

} // namespace kestrova
