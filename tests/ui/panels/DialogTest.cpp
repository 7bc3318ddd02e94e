/*
 * Shows dialogs and checks how they close, what they answer, which parts they need to load and how
 * they read in both languages. Most tests create a dialog through Dialogs or PanelService, tap its
 * buttons by field name or by point, and let stepped time finish the closing. A closing dialog
 * still exists for a while, so the tests tell apart the moment of the answer and the moment the
 * dialog is gone. The last tests follow popups and animations through intermediate positions.
 */
#include "analytics/AnalyticsContext.h"
#include "foundation/language/Language.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/generic/GenericPopup.h"
#include "ui/panels/PanelRig.h"
#include "ui/panels/animation/EnableActionDefaultToTarget.h"
#include "ui/panels/base/Canvases.h"

namespace kestrova {

using DialogTest = PanelRig;

TEST_F(DialogTest, ButtonsCloseOnlyWithAutoCloseButTheBackdropOfAClosableOneAlways)
{
    QStringList events;
    const auto show = [&](DialogOkayType type) {
        const QPointer dialog = PanelService::CreateDialog<DialogOkay>(type);
        dialog->BtnOkClicked.Subscribe(&owner, [&] { events << "ok"; });
        dialog->BtnClosedClicked.Subscribe(&owner, [&] { events << "closed"; });
        return dialog;
    };
    // The modal dialog lies below the closable one. The first OK goes to the closable one, which
    // reports it but stays open; the tap at its backdrop then closes it. The same tap on the modal
    // one does nothing. With auto close on, its OK reports once and closes it, which gives "ok",
    // "closed", "ok".
    const QPointer modal = show(DialogOkayType::Default);
    const QPointer closable = show(DialogOkayType::WrongPassword);
    EXPECT_EQ(AnalyticsContext::Instance()->ScreenName(), "DialogOkay");
    TapField("btnOk");
    TapAt({20, 20});
    Advance(1s);
    EXPECT_FALSE(closable);

    TapAt({20, 20});
    modal->SetAutoClose(true);
    // The point is taken beforehand and tapped twice without a wait, so the second tap meets a
    // dialog that is already closing and must not report again.
    const QPointF ok = CentreOf(modal->BtnOk());
    TapAt(ok);
    TapAt(ok);
    // Clearing the canvas leaves a closing dialog to finish by itself, so it still exists right
    // after this call.
    DialogCanvas::Instance()->ClearChildren();
    EXPECT_TRUE(modal && modal->IsClosing());
    Advance(1s);
    EXPECT_EQ(events, (QStringList{"ok", "closed", "ok"}));
    EXPECT_TRUE(Dialog::ActiveDialogs().isEmpty());
}

TEST_F(DialogTest, AQuestionEndsWithItsAnswerOrIsCancelledWithItsDialog)
{
    // Closing by the close button counts as a no. The answer is there right after the tap, before
    // the dialog has gone.
    for (const auto& [field, answer] : {std::pair("btnYes", true), {"btnNo", false}, {"closeButton", false}}) {
        const Task<bool> asked = Dialogs::Ask(DialogYesNoType::Store);
        TapField(field);
        EXPECT_EQ(asked.Result(), answer) << field;
        WaitUntilGone<Dialog>();
    }
    // A dialog destroyed without an answer cancels the question, so whoever awaits it is not left
    // hanging.
    const Task<bool> unanswered = Dialogs::Ask(DialogYesNoType::Default);
    Dialog::DestroyAll();
    Step();
    EXPECT_TRUE(unanswered.IsCancelled());
}

TEST_F(DialogTest, ADialogWithoutItsFrameOrAFrameWithoutAButtonFailsAtLoadByTheFieldsName)
{
    // Each case pairs QML with the text that its error must contain. The first missing field is
    // the one named: the second case stops at closeButton, and the third, which supplies that,
    // gets as far as btnNo.
    const std::pair<const char*, const char*> cases[] = {
        {"DialogOkay {}", "btnClosed"},
        {"DialogYesNo { DialogFrame {} }", "closeButton"},
        {"DialogYesNo { closeButton: f.closeButton; DialogFrame { id: f } }", "btnNo"},
        {"DialogHowToAndRules { DialogFrame { closable: true } }", "btnHowToPlay"},
        // Parts of another kind of dialog hand over nothing.
        {"DialogYesNo { DialogFrame { id: f\n"
         "    OkayParts { ok: f.closeButton; closed: f.closeButton; backdrop: f.backdrop } } }",
         "closeButton"},
        {"DialogYesNo { DialogFrame { id: f\n"
         "    buttons: SecondaryButton { id: no }\n"
         "    YesNoParts { no: no; close: f.closeButton } } }",
         "Required property yes"},
        {"DialogOkay { DialogFrame { id: f\n"
         "    buttons: PrimaryButton { id: ok }\n"
         "    OkayParts { ok: ok; closed: f.closeButton } } }",
         "Required property backdrop"},
    };
    for (const auto& [qml, field] : cases) {
        EXPECT_THAT([&] { Create(QByteArray("import Kestrova.Ui\n") + qml); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(field)))
            << qml;
    }
    Step();
    // A dialog that failed to load must not stay in the list of active ones.
    EXPECT_TRUE(Dialog::ActiveDialogs().isEmpty());

    // With its frame the dialog has every button.
    auto* okay = qobject_cast<DialogOkay*>(Create("import Kestrova.Ui\nDialogOkay { OkayFrame {} }"));
    ASSERT_TRUE(okay && okay->BtnOk());
    EXPECT_TRUE(okay->property("btnClosed").value<QObject*>() && okay->property("btnBackdrop").value<QObject*>());
}

TEST_F(DialogTest, TheNoConnectionDialogTakesTapsAboveTheCurtain)
{
    // The scrim covers the curtain layer and would take the press if the dialog lay below it; then
    // the dialog would never go and the wait would end the test.
    Reparent(Create("import Kestrova.Ui\nScrim {}"), Stage::Instance()->LayerItem(Layer::Curtain));
    Dialogs::Show(DialogOkayType::NoConnection);
    TapField("btnOk");
    WaitUntilGone<Dialog>();
}

TEST_F(DialogTest, EveryVariantHasItsIconAndTextsInBothLanguages)
{
    for (const AvailableLanguages language : {AvailableLanguages::Turkish, AvailableLanguages::English}) {
        Language::Instance()->SetLangTextsWithFile(language);
        // `types` is generic because the two calls pass lists of different enums, and the enum
        // picks the overload of Show().
        const auto check = [&](const char* kind, auto types) {
            for (const auto type : types) {
                StandardDialog& dialog = Dialogs::Show(type);
                EXPECT_FALSE(dialog.Title().isEmpty() || Shows("TXT_")) << EnumName(type).toStdString();
                Shot(Format("{0}-{1}-{2}", kind, type, language), 300ms);
                // Each dialog goes before the next is shown, since Shows() searches the whole
                // stage and would find the texts of an earlier one.
                dialog.Destroy();
                Step();
            }
        };
        check("okay", EnumValues<DialogOkayType>());
        check("yesno", EnumValues<DialogYesNoType>());
    }
}

// The error's title stands over refusals as well, such as a wrong password or a pick beyond the budget: it names no
// fault of the game's.
TEST_F(DialogTest, TheErrorTitleReadsAsWellOverARefusalAsOverAFault)
{
    for (const auto& [language, fault] :
         {std::pair{AvailableLanguages::Turkish, "sorun"}, std::pair{AvailableLanguages::English, "wrong"}}) {
        Language::Instance()->SetLangTextsWithFile(language);
        DialogOkay& dialog = Dialogs::ShowError(Language::GetValue("PasswordsNotMatch"));
        EXPECT_FALSE(dialog.Title().contains(fault, Qt::CaseInsensitive)) << dialog.Title().toStdString();
        dialog.Destroy();
        Step();
    }
}

TEST_F(DialogTest, AGenericPopupShowsOnlyItsLastBlocks)
{
    auto* popup = PanelService::CreatePanel<GenericPopup>(DialogCanvas::Instance());
    // The second set of blocks, from Testing(), must replace this one instead of being added below
    // it.
    popup->Setup({{.title = "Earlier"}});
    popup->Testing();
    Shot("generic-popup");
    EXPECT_FALSE(Shows("Earlier"));
    Tap("OK");
    EXPECT_FALSE(Shows("Test Title"));
}

TEST_F(DialogTest, ASheetTurnsBackFromWhereItIsAndThenCloses)
{
    // The sheet slides from y 1000 towards 0, and after 125 ms it is about halfway, at 500 give or
    // take 70.
    auto* sheet = qobject_cast<EnableActionDefaultToTarget*>(
        Create("import Kestrova.Ui\nEnableActionDefaultToTarget { defaultAnchoredPos: Qt.point(0, 1000) }"));
    Advance(125ms);
    const double turningPoint = sheet->y();
    EXPECT_NEAR(turningPoint, 500, 70);

    bool closed = false;
    // Closing starts from the height reached, without a jump to either end. After 125 ms the sheet
    // is on its way down and the callback has not run; after 275 ms it has, and y is exactly 1000.
    sheet->DeActivateAction([&] { closed = true; });
    Advance(125ms);
    EXPECT_GT(sheet->y(), turningPoint);
    EXPECT_FALSE(closed);
    Advance(150ms);
    EXPECT_TRUE(closed);
    EXPECT_EQ(sheet->y(), 1000);
}

TEST_F(DialogTest, ATransitionFromTheLeftMovesAlongXToTheCentre)
{
    QQuickItem* item = Create(R"(import Kestrova.Ui
        Item { id: card; width: 200; height: 100
               TransitionAnimation { animTransform: card; fromAnimationType: TransitionAnimation.Left } })");
    const double middle = Stage::Instance()->Canvas()->height() / 2;
    item->findChild<AnimationBase*>()->CreateTween();
    // Creating the tween moves the item to its start at once: 540 - 2160 = -1620, two canvas
    // widths of 1080 left of the middle. The height is already the middle one, so the movement is
    // along x alone.
    EXPECT_EQ(CentreOf(item), QPointF(-1620, middle));
    Advance(600ms);
    EXPECT_EQ(CentreOf(item), QPointF(540, middle));
}

} // namespace kestrova
