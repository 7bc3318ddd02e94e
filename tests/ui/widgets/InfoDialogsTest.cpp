/*
 * Drives the info dialogs, toasts, web pages and loading overlay as a player would: each test
 * opens one through PanelService or the rig's Show, taps it by field name, text or position, and
 * checks the texts, events and panels that result. Closing and replacing take effect over later
 * frames, so the tests step or wait before they look for what is left. InBothLanguages ends in
 * Turkish and leaves its last dialog open, and many of the later taps and expected texts build on
 * that.
 */
#include "WidgetRig.h"
#include "foundation/time/TimerCheck.h"
#include "ui/dialogs/info/DialogArenaInfo.h"
#include "ui/dialogs/info/DialogComingSoon.h"
#include "ui/dialogs/info/DialogHowToAndRules.h"
#include "ui/dialogs/info/DialogMaintenance.h"
#include "ui/dialogs/info/DialogQuizEventJokersInfo.h"
#include "ui/dialogs/info/DialogToastFeedback.h"
#include "ui/dialogs/info/DialogWatchAddRemainingTime.h"
#include "ui/dialogs/info/DialogWatchAndWinQuiz.h"
#include "ui/dialogs/info/PanelInfoDetail.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/widgets/web/PanelKvkk1.h"
#include "ui/widgets/web/PanelTutorialWebview.h"
#include "ui/widgets/web/PanelWebPage.h"
#include "user/UserManager.h"

namespace kestrova {

using InfoDialogsTest = WidgetRig;

TEST_F(InfoDialogsTest, AToastLeavesByItselfOrAtATapAndBlocksNothingElse)
{
    // Opens a fresh toast each time, because the test needs one that times out and one that is
    // tapped away.
    const auto open = [this] {
        return Await(
            PanelService::OpenPanel(PanelTypes::ToastFeedback, PanelToastFeedbackProvider::Data{"TXT_GUIDE_FAILED"}));
    };
    int taps = 0;
    // A button under the whole screen counts the taps that get past the toast.
    Make<Button>("Button { anchors.fill: parent }").Clicked.Subscribe(&owner, [&] { ++taps; });
    QPointer<MyUI> toast = open();
    EXPECT_EQ(toast->parentItem(), ToastFeedbackCanvas::Instance());
    Shot("toast");
    EXPECT_TRUE(Shows("Sayfa açılamadı"));
    TapAt({540, 1200});
    EXPECT_EQ(taps, 1);
    // The two waits bracket the toast's own lifetime: it is still there after one more second and
    // gone within the 600 ms after that.
    EXPECT_FALSE(RunUntil([&] { return !toast; }, 1s));
    EXPECT_TRUE(RunUntil([&] { return !toast; }, 600ms));

    toast = open();
    // The first toast outlived a full second, so one that vanishes within 600 ms was closed by
    // this tap and not by its timer.
    TapField("view");
    EXPECT_TRUE(RunUntil([&] { return !toast; }, 600ms));
}

TEST_F(InfoDialogsTest, AnExplanationBreaksItsLinesAndScrollsWhenLong)
{
    // The doubled backslash puts a literal backslash and n into the text, as two characters. The
    // panel has to turn them into <br>, which the check on Description() looks for. Twelve repeats
    // make the text taller than its view, so that MaxPosition() rises above 0.
    const QString rule = "<b>Puanlar</b>\\nHer doğru tahmin haftalık bütçene eklenir.\\n\\n";
    Await(
        PanelService::OpenPanel(PanelTypes::InfoDetail, PanelInfoDetailProvider::Data{"Kurallar", rule.repeated(12)}));
    Shot("info-detail");
    EXPECT_TRUE(Find<PanelInfoDetail>()->Description().startsWith("<b>Puanlar</b><br>Her"));
    EXPECT_GT(Find<ScrollView>()->MaxPosition(), 0);
    TapField("backButton");
    WaitUntilGone<PanelInfoDetail>();
}

TEST_F(InfoDialogsTest, EveryWayOutOfComingSoonCountsAsOkOnce)
{
    InBothLanguages("coming-soon", [this] { Show<DialogComingSoon>(); });
    // The Turkish dialog of the picture pass is still open. It has to go first, or the taps below
    // could reach it instead of the dialog under test.
    Dialog::DestroyAll();
    // The OK button, the close button and a tap near the top edge of the screen, outside the
    // dialog.
    const std::function<void()> waysOut[]{[this] { TapField("btnOk"); }, [this] { TapField("btnClosed"); },
                                          [this] {
                                              TapAt({540, 60});
                                          }};
    for (const auto& leave : waysOut) {
        auto& dialog = Show<DialogComingSoon>();
        dialog.SetAutoClose(true);
        // The list belongs to the rig, not to the dialog, so it can still be read once the dialog
        // is gone. Each round subscribes to its own dialog's event and so starts from an empty
        // list.
        const auto& accepted = Record(dialog.BtnOkClicked);
        Advance(500ms);
        leave();
        WaitUntilGone<DialogComingSoon>();
        EXPECT_EQ(accepted.size(), 1);
    }
}

TEST_F(InfoDialogsTest, ASecondArenaPosterReplacesTheFirstAndLeadsToTheFullInformation)
{
    // Registers PanelInfoDetail under the ViRivo panel type, so that the panel opened by the full
    // information button is one that the last check can find.
    Providers::Plain<PanelInfoDetail>(PanelTypes::ViRivo);
    const QString poster = Format("http://127.0.0.1:{0}/pictures/posters/trophy-gold.svg", server.HttpPort());
    InBothLanguages("arena-info", [&] { Await(Show<DialogArenaInfo>().SetImage(poster)); });
    // The Turkish dialog from the picture pass is still open when this one is created. After one
    // step only the new one may be left.
    auto& second = Show<DialogArenaInfo>();
    Step();
    EXPECT_EQ(FindAll<DialogArenaInfo>(), QList{&second});
    TapField("fullInfoButton");
    WaitUntilGone<DialogArenaInfo>();
    EXPECT_TRUE(Find<PanelInfoDetail>());
}

TEST_F(InfoDialogsTest, TheMaintenanceNoticeShowsTheEnglishEntrysEndInLocalTime)
{
    // The two entries end at different hours so that the shown date tells which one it came from:
    // 09:00 UTC is 12:00 in the rig's local time, three hours ahead, and 21:00 UTC is 00:00 on the
    // next day.
    const std::vector<Maintenance> entries{
        {AvailableLanguages::Turkish, "Bakımdayız", "Sahayı yeniliyoruz, birazdan dönüyoruz.",
         DateTime::FromUtc(2026, 3, 1, 9)},
        {AvailableLanguages::English, "Back soon", "We are relaying the pitch.", DateTime::FromUtc(2026, 3, 1, 21)}};
    InBothLanguages("maintenance", [&] { Show<DialogMaintenance>().SetEntries(entries); });
    auto* dialog = Find<DialogMaintenance>();
    // Title and text come from the Turkish entry, but the date is that of the English one: 1 March
    // 21:00 UTC shown as 02.03.2026 00:00.
    EXPECT_EQ(dialog->MainText(),
              "<b><size=28>Bakımdayız</size></b>\n\n<size=12>Sahayı yeniliyoruz, birazdan dönüyoruz."
              "</size>\n\nPlanlanan bitiş tarihi: 02.03.2026 00:00\n");
    Speak(AvailableLanguages::English);
    // Now the language is English and only the Turkish entry is left. Title and text stay empty
    // rather than borrow the Turkish words, while the date falls back to the entry there is, 09:00
    // UTC shown as 12:00.
    dialog->SetEntries({entries.front()});
    EXPECT_EQ(dialog->MainText(),
              "<b><size=28></size></b>\n\n<size=12></size>\n\nPlanned end date: 01.03.2026 12:00\n\n");
}

TEST_F(InfoDialogsTest, TheAdvertCountdownTakesItsOwnLimitAndStopsAtZero)
{
    SignIn();
    Expect(TimerCheck::ServerTimeSynced, "the server's time");
    UserManager::Instance()->SetDailyAdRemainingTime(2);
    // Two days, four hours and 100 seconds. The spare 100 seconds keep the text at "2g 4sa" while
    // the pictures are taken; with none, the first second would turn it into 2 days 3 hours.
    UserManager::Instance()->SetWeeklyAdRemainingTime(2 * 86400 + 4 * 3600 + 100);
    InBothLanguages("advert-countdown",
                    [this] { Show<DialogWatchAddRemainingTime>().SetTypesWatchAndWin(TypesWatchAndWin::Weekly); });
    EXPECT_TRUE(Shows("2g 4sa"));
    // Switching the type of the open dialog has to switch its limit too. The daily one has 2
    // seconds, so after 4 seconds an unbounded countdown would be below zero.
    Find<DialogWatchAddRemainingTime>()->SetTypesWatchAndWin(TypesWatchAndWin::Daily);
    Advance(4s);
    EXPECT_TRUE(Shows("0dk 0sn"));
}

TEST_F(InfoDialogsTest, ChoosersReportTheChoiceAndClose)
{
    InBothLanguages("quiz-advert", [this] {
        Show<DialogWatchAndWinQuiz>(int(DialogYesNoType::WatchAndWinQuiz)).SetCounterString("1/3");
    });
    InBothLanguages("how-to-and-rules", [this] { Show<DialogHowToAndRules>(); });
    // The wait has to be set up before the tap, since it completes only on a raise that comes
    // after it.
    const Task<> rules = NextRaise(&owner, Find<DialogHowToAndRules>()->BtnRulesClicked);
    Tap("Kurallar");
    WaitUntilGone<DialogHowToAndRules>();
    EXPECT_TRUE(rules.IsDone());

    QList<QuizJokerType> chosen;
    // JokersClicked belongs to the class and not to one dialog, so a single subscription made
    // before any dialog exists hears them all.
    DialogQuizEventJokersInfo::JokersClicked.Subscribe(&owner,
                                                       [&](QuizJokerType joker, bool) { chosen.append(joker); });
    InBothLanguages("quiz-jokers", [this] { Show<DialogQuizEventJokersInfo>().SetIsDoubleStatus(false); });
    EXPECT_FALSE(static_cast<Picture*>(Field("imgIcon"))->Image().isNull());
    // With the double status off this tap must neither report a joker nor close the dialog: the
    // next tap still needs it open, and Libero is the only choice recorded.
    TapField("btnDouble");
    TapField("btnLibero");
    WaitUntilGone<DialogQuizEventJokersInfo>();
    EXPECT_EQ(chosen, QList{QuizJokerType::Libero});
}

TEST_F(InfoDialogsTest, PagesOpenOutsideOrCloseByTheirBackButtonWithTheMusicRestored)
{
    Await(PanelService::OpenPanel(PanelTypes::WebPage, PanelWebPageProvider::Data{"https://kestrova.test/a"}));
    // This panel needs no tap to close. It hands its address to the URL opener and goes away by
    // itself.
    WaitUntilGone<PanelWebPage>();
    EXPECT_EQ(urlOpener->opened, QStringList{"https://kestrova.test/a"});

    Await(PanelService::OpenPanel(PanelTypes::Kvkk));
    // Nothing is opened here. The panel already on screen has to change its own texts as the
    // language switches.
    InBothLanguages("data-notice", [] {});
    TapField("btnBackToPrevPanel");
    WaitUntilGone<PanelKvkk1>();

    // Sets a music choice that differs from the default, so that both the change while the guide
    // is open and the return to this choice afterwards can be seen.
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
    Await(PanelService::OpenPanel(PanelTypes::TutorialBudgetManagement));
    Shot("guide-unavailable");
    EXPECT_EQ(SoundManager::CurrentLayers(), MusicLayerChoice());
    TapField("btnBack");
    WaitUntilGone<PanelTutorialWebview>();
    EXPECT_EQ(SoundManager::CurrentLayers(), (MusicLayerChoice{true, false, true}));
}

TEST_F(InfoDialogsTest, ASecondToastOfOneFrameDoesNotRewriteTheFirst)
{
    using Toast = PanelToastFeedbackProvider::Data;
    // Neither call is awaited before the other is made, so both requests fall into the same frame.
    // The second has to fail with an Error, and the first has to keep the text it was asked to
    // show.
    const PanelTask first = PanelService::OpenPanel(PanelTypes::ToastFeedback, Toast{"TXT_GUIDE_FAILED"});
    const PanelTask second = PanelService::OpenPanel(PanelTypes::ToastFeedback, Toast{"TXT_OK"});
    EXPECT_THROW(Await(second), Error);
    EXPECT_EQ(qobject_cast<DialogToastFeedback*>(Await(first))->ToastFeedbackDescription(),
              Language::GetValue("TXT_GUIDE_FAILED"));
}

TEST_F(InfoDialogsTest, AnOverlayOpenedByNumberStartsShownAndFollowsTheConnectionWithTheFirst)
{
    // One overlay is created directly and the other is opened through its panel type. The first
    // starts hidden and the second shown, yet from then on both follow the connection.
    auto* first = PanelService::CreatePanel<PanelLoading>();
    const QPointer<MyUI> second = Await(PanelService::OpenPanel(PanelTypes::Loading));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    SignIn();
    Settle();
    EXPECT_FALSE(second->isVisible());
    DropConnection();
    EXPECT_TRUE(first->isVisible() && second->isVisible());

    // Destroying the second overlay must not clear or replace the instance, which remains the
    // first.
    second->Destroy();
    Step();
    EXPECT_EQ(PanelLoading::Instance(), first);
}

} // namespace kestrova
