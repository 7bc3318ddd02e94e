/*
 * Pushes announcements, rewards and rankings from the test server and checks which popups come, in
 * what order and how often. A push only fills the queue; RunQueue then opens Home, where the
 * popups appear one after another, and Next insists that a single dialog is open. Marked lists the
 * announcements reported back as shown, which decides whether they may return. Restarts and
 * relaunches tell what belongs to a session from what outlasts it.
 */
#include "PopupRig.h"
#include "game/squad/JokerService.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "platform/Clipboard.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/daily/PanelDailyLogin.h"
#include "screens/popups/achievements/DialogEarnedBadge.h"
#include "screens/popups/achievements/DialogFirstThree.h"
#include "screens/popups/announcements/DialogDynamicAnnouncement.h"
#include "screens/popups/announcements/DialogLuckBox.h"
#include "screens/popups/announcements/DialogOctopusAnnouncement.h"
#include "screens/popups/announcements/DialogRewardPopup.h"
#include "screens/popups/notices/DialogPublicForceNotification.h"
#include "screens/popups/partners/DialogLegendPartnerShip.h"
#include "screens/rewards/ProtectionRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/store/PanelStore.h"
#include "session/notices/NewUserAnnouncement.h"
#include "ui/loading/PanelLoading.h"
#include "ui/widgets/badges/ViewDialogBadge.h"
#include "user/UserManager.h"
#include "user/state/LegendStatus.h"
#include "user/state/TutorialFlags.h"

#include <QQuickWindow>

namespace kestrova {

namespace {

class QueuedPopups : public PopupRig
{
protected:
    void PushNotice(AnnouncementData announcement)
    {
        // A fresh id and the Home flag replace whatever the caller set, so announcements that need
        // their own must be pushed directly.
        announcement.Id = Guid::NewGuid();
        announcement.isShowHomePanel = true;
        server.Push<Opcodes::ShowAnnouncement>(std::vector{announcement});
    }
};

// The parameter says whether pictures can be loaded; false runs the same sequence with all of them
// failing.
class QueuedPopupsWithPictures : public QueuedPopups, public testing::WithParamInterface<bool>
{};

} // namespace

TEST_P(QueuedPopupsWithPictures, ComeOneAtATimeInTheirOrder)
{
    const QString suffix = GetParam() ? "" : "-bare";
    if (!GetParam())
        server.FailWeb("/pictures");
    // They are pushed as the session begins, and come without the player's doing.
    server.SetDelay(Opcodes::GetSquad, 1s);
    LaunchReturning(server.DemoPlayer());
    // Sign-in is still held up by the delayed squad, so the pushes below arrive while the session
    // is starting.
    Expect([] { return UserManager::Instance()->IsInitialized(); }, "the initial data", 30s);
    // Announced from 7 down to 0, yet the popups below come in ascending order, so the queue's own
    // order decides and not the arrival.
    server.Announce({7, 6, 5, 4, 3, 2, 1, 0});
    for (const Opcodes opcode : {Opcodes::InitialRewardPopups, Opcodes::NewBadges, Opcodes::WeeklyRankingInfo})
        server.PushSample(opcode);
    WaitUntilSignedIn();
    EXPECT_TRUE(JokerService::Instance()->DisableProtectionCard);
    // The gift for legends, category 6, is reported at once without a popup, as this player is no
    // legend.
    EXPECT_EQ(Marked().size(), 1u) << "the legend gift of one who is no legend";

    Next<DialogFirstThree>("ranking" + suffix);
    CloseBy("btnOk");
    Next<DialogEarnedBadge>("badges" + suffix);
    CloseBy("btnClose");
    Next<DialogRewardPopup>("reward" + suffix);
    CloseBy("closeButton");
    Next<DialogPublicNotice>("notice" + suffix);
    CloseBy("btnSecond");
    Next<DialogDynamicAnnouncement>("flyer" + suffix);
    CloseBy("closeButton");
    // The oracle and the welcome share one class, and Welcome tells them apart.
    EXPECT_FALSE(Next<DialogOctopusAnnouncement>("oracle" + suffix)->Welcome());
    CloseByCross();
    EXPECT_TRUE(Next<DialogOctopusAnnouncement>("welcome" + suffix)->Welcome());
    CloseBy("btnFirst");
    Next<DialogLegendPartnerShip>("partner" + suffix);
    CloseBy("btnClose");

    ProtectionRewardDialog* gift = Next<ProtectionRewardDialog>();
    // The protection card was locked while its gift waited in the queue; showing the gift unlocks
    // it.
    EXPECT_FALSE(JokerService::Instance()->DisableProtectionCard);
    Expect([gift] { return gift->Revealed(); }, "the gift");
    CloseBy("okButton");
    // The gift leads to the squad screen, where nobody stands to be given the card; it is offered again later.
    WaitFor<PanelCreateTeam>();
    // The tutorial's mask has to go before the screen can be left.
    WaitUntilGone<TutorialMask>();
    LeaveScreen(PanelTypes::CreateTeam);

    DialogLuckBox* boxes = Next<DialogLuckBox>("boxes" + suffix);
    Tap(Tr("TXT_LUCK_BOX_OPEN"));
    // Once a box is opened its way out is hidden. The test copies the code first and closes the
    // dialog after that.
    EXPECT_FALSE(boxes->property("btnClose").value<QQuickItem*>()->isVisible());
    TapField("btnCopy");
    Shot("code" + suffix);
    EXPECT_EQ(Clipboard::Instance()->Text(), "SANS-2468");
    Tap(Field("btnClose", boxes));
    WaitUntilGone<Dialog>();

    const auto marked = Marked();
    // Of the eight announced, the protection gift is not reported, because it was not given to
    // anybody. That leaves seven.
    EXPECT_EQ(marked.size(), 7u);
    for (const auto& id : marked)
        EXPECT_EQ(std::ranges::count(marked, id), 1);
}

// The empty prefix is allowed and keeps the test names short; Bool supplies both values.
INSTANTIATE_TEST_SUITE_P(, QueuedPopupsWithPictures, testing::Bool());

TEST_F(QueuedPopups, GreetAReturningPlayerByThemselves)
{
    // Must be set before the launch, since these popups come with the sign-in.
    server.SetPopups(true);
    LaunchSignedIn();
    // The day's sign-in reward comes first, with its popup over the calendar.
    WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    // The reward's popup lies over the calendar, so it has to be closed before the back button is
    // tapped.
    TapField("popupOkBtn");
    TapField("backButton");
    // The ranking follows without RunQueue: leaving the calendar is enough to go on.
    Next<DialogFirstThree>();
}

TEST_F(QueuedPopups, ARestartOrQuittingOverAnAnnouncementLeavesItUnseen)
{
    LaunchSignedIn();
    // The partner's offer, the gift and the lucky box are reported whenever they go.
    for (const int category : {4, 5, 7}) {
        server.Announce({category});
        RunQueue();
        WaitFor<Dialog>();
        // A restart must take the open dialog away, and the announcement is then sent again to try
        // a full relaunch.
        Restart();
        EXPECT_FALSE(Find<Dialog>()) << category;

        server.Announce({category});
        RunQueue();
        WaitFor<Dialog>();
        Relaunch();
        WaitUntilSignedIn();
        // Checked after both ways of leaving: an announcement that was cut off must not count as
        // shown.
        EXPECT_TRUE(Marked().empty()) << category;
    }
}

TEST_F(QueuedPopups, AnnouncementsComeOnceASession)
{
    LaunchSignedIn();
    PushNotice({.Title = "First",
                .FirstBtnText = "Read",
                .FirstBtnAction = PanelTypes::WebPage,
                .FirstBtnUrl = "https://example.test/news"});
    PushNotice({.Title = "Second"});
    RunQueue();
    EXPECT_EQ(Next<DialogPublicNotice>()->Title(), "First");
    CloseBy("btnFirst");
    RunQueue();
    // The second notice was pushed together with the first, but one session shows only one of
    // them.
    EXPECT_FALSE(Find<Dialog>());
    EXPECT_EQ(Marked().size(), 1u);
    EXPECT_EQ(urlOpener->opened.size(), 1);

    // A restart begins a new session, in which a notice may appear again.
    Restart();
    PushNotice({.Title = "Third"});
    RunQueue();
    EXPECT_EQ(Next<DialogPublicNotice>()->Title(), "Third");
    CloseByCross();
    RunQueue();
    EXPECT_FALSE(Find<Dialog>());
}

TEST_F(QueuedPopups, AnAnnouncementReportedAsShownDoesNotReturnThoughTheServerMissedIt)
{
    LaunchSignedIn();
    // The report reaches the server but is answered with a failure, so the client has to remember
    // by itself what it has shown.
    server.Fail(Opcodes::MarkAnnouncementAsShown, 1);
    server.Announce({0});
    RunQueue();
    Next<DialogPublicNotice>();
    CloseByCross();
    EXPECT_EQ(Marked().size(), 1u);

    Restart();
    // Category 0 goes before category 2, so a returning notice would be the first dialog and fail
    // the cast below.
    server.Announce({0, 2});
    RunQueue();
    // Category 0 is a plain notice, category 2 one of the styled ones.
    EXPECT_TRUE(qobject_cast<DialogOctopusAnnouncement*>(Next<DialogPublicNotice>()));
}

// The flyer's button stands on the flyer, on a phone as tall as 16:9 and as 21:9.
TEST_F(QueuedPopups, AFlyersButtonStandsOnItsPicture)
{
    LaunchSignedIn();
    server.Announce({1});
    RunQueue();
    auto* dialog = Next<DialogDynamicAnnouncement>();
    auto* flyer = dialog->property("backgroundImage").value<QQuickItem*>();
    auto* okay = dialog->property("okayButton").value<QQuickItem*>();
    // A property that is missing or of another type gives null, which would crash the geometry
    // checks.
    ASSERT_TRUE(flyer && okay && okay->isVisible());
    const auto inside = [](QQuickItem* item, QQuickItem* outer) {
        // The two items may have different parents, so the rectangle is mapped into the outer item
        // before the comparison.
        return outer->boundingRect().contains(item->mapRectToItem(outer, item->boundingRect()));
    };
    // For a window 540 wide these are the named shapes: 540 × 16 / 9 = 960 and 540 × 21 / 9 =
    // 1260.
    for (const int height : {960, 1260}) {
        Stage::Instance()->Window()->resize(WindowSize.width(), height);
        // The wait before the picture also lets the layout follow the new size, so the checks come
        // after it.
        Shot(Format("flyer-{0}", height), 1200ms);
        EXPECT_TRUE(inside(okay, flyer)) << height;
        EXPECT_TRUE(inside(flyer, Stage::Instance()->Canvas())) << height;
    }
}

TEST_F(QueuedPopups, SomeAnnouncementsShowNothingOnHome)
{
    LaunchSignedIn();
    const Guid id = Guid::NewGuid();
    // Pushed directly, because PushNotice would mark them all for Home. The first only stores its
    // budget and id for new users, the second waits for the squad screen, and the third has a
    // category without a popup.
    server.Push<Opcodes::ShowAnnouncement>(std::vector<AnnouncementData>{
        {.Id = id, .isShowHomePanel = true, .TagType = TagType::NewUsers, .ExtraBudget = 7'000'000},
        {.Title = "For the squad screen"},
        {.isShowHomePanel = true, .Category = 99}});
    RunQueue();
    EXPECT_FALSE(Find<Dialog>());
    EXPECT_EQ(NewUserAnnouncement::Instance()->Budget, 7'000'000);
    EXPECT_EQ(NewUserAnnouncement::Instance()->Id, id);
    EXPECT_TRUE(Marked().empty());

    TapField("buttonCreateTeam");
    // The notice held back on Home appears as soon as the squad screen opens.
    EXPECT_EQ(WaitFor<DialogPublicNotice>()->Title(), "For the squad screen");
}

TEST_F(QueuedPopups, ALegendGetsTheGift)
{
    LaunchSignedIn();
    // The state must be set before the announcement, or the gift would be reported and dropped as
    // for any other player.
    LegendStatus::Instance()->SetLegendState(LegendState::WorldClass);
    TutorialFlags::Instance()->SetIsPanelStoreTutorial(false);
    server.Announce({6});
    RunQueue();
    LegendRewardDialog* gift = Next<LegendRewardDialog>();
    Expect([gift] { return gift->Revealed(); }, "the gift");
    // The flag was cleared above, so showing the gift must have set it, which holds back the
    // store's own tutorial.
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelStoreTutorial());
    CloseBy("okButton");
    // The gift goes on in the store, whose own tutorial waits meanwhile.
    WaitFor<PanelStore>();
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelStoreTutorial());
    // Closing the gift is not yet a report; it is still open when the player reaches the store.
    EXPECT_TRUE(Marked().empty());
}

TEST_F(QueuedPopups, AMissingScreenDoesNotBlockTheQueue)
{
    LaunchSignedIn();
    EXPECT_EQ(server.Count(Opcodes::GetDailyLogin), 1);
    // Without a provider the screen cannot be made, so its queued entry leads nowhere and the
    // ranking behind it must still come.
    PanelService::ProviderOf(PanelTypes::DailyLogin) = {};
    server.Push<Opcodes::GetDailyLoginPopup>(DataDailyLoginPopup());
    server.PushSample(Opcodes::WeeklyRankingInfo);
    RunQueue();
    Next<DialogFirstThree>();
}

TEST_F(QueuedPopups, TheSameRewardPushedAgainAndAgainIsOnePopup)
{
    LaunchSignedIn();
    for (int push = 0; push < 40; ++push)
        server.Push<Opcodes::InitialRewardPopups>(std::vector<InitialRewardPopupData>(50));
    RunQueue();
    Next<DialogRewardPopup>();
    CloseBy("closeButton");
    RunQueue();
    Settle();
    EXPECT_TRUE(FindAll<Dialog>().empty());
}

TEST_F(QueuedPopups, TheQuestionScreensOwnAnswerQueuesNoSecondQuestion)
{
    LaunchSignedIn();
    int opens = 0;
    // The screen fetches with the same opcode that the push uses, so its own answer could be
    // mistaken for a new push and queue the question again.
    server.Override<Opcodes::GetShouldOpenQuestionPanel>(ReceiveDataQuestion());
    Providers::Fetching<DialogFirstThree, Opcodes::GetShouldOpenQuestionPanel>(
        PanelTypes::DailyQuestion, [&opens](DialogFirstThree&, const ReceiveDataQuestion&) { ++opens; });
    server.Push<Opcodes::GetShouldOpenQuestionPanel>(ReceiveDataQuestion());
    RunQueue();
    Next<DialogFirstThree>();
    CloseBy("btnOk");
    // A question queued by the screen's own answer would open in this second run and raise the
    // count to 2.
    RunQueue();
    Settle();
    EXPECT_EQ(opens, 1);
}

TEST_F(QueuedPopups, BadgesTurnBySwipeAndButton)
{
    LaunchSignedIn();
    server.Push<Opcodes::NewBadges>(std::vector<ReceiveDataDialogBadge>{{13, 1, {}}, {7, 1, {}}});
    RunQueue();
    Next<DialogEarnedBadge>("badge-pages");
    const auto* pages = Find<DialogBadgeScrollSwipe>();
    const QPointF middle = CentreOf(pages);
    // Dragging right on page 0 stays at 0, and dragging left goes to 1. Another drag to the left
    // stays at the last page, and one to the right returns to 0.
    for (const auto& [offset, page] : {std::pair{200, 0}, {-200, 1}, {-200, 1}, {200, 0}}) {
        Drag(middle, middle + QPointF(offset, 0));
        Advance(1s);
        EXPECT_EQ(pages->Index(), page);
    }
    // Every page has its own button, and the dialog closes after the badges have all been
    // acknowledged.
    for (ViewDialogBadge* page : FindAll<ViewDialogBadge>())
        Tap(Field("btnContinue", page));
    WaitUntilGone<DialogEarnedBadge>();
}

TEST_F(QueuedPopups, TheRankChoosesTheCongratulation)
{
    LaunchSignedIn();
    auto* dialog = PanelService::CreateDialog<DialogFirstThree>();
    Advance(300ms);
    // Tests both ends of the tiers: 2 to 10, 11 to 100, 101 to 1000, and everything above. Rank 1
    // has a key without a tier, and 0 means no rank, so it is treated like 1001.
    const std::pair<int, QString> tiers[] = {{0, "THOUSAND_PLUS_"},
                                             {1001, "THOUSAND_PLUS_"},
                                             {1000, "THOUSAND_"},
                                             {101, "THOUSAND_"},
                                             {100, "HUNDRED_"},
                                             {11, "HUNDRED_"},
                                             {10, "TEN_"},
                                             {2, "TEN_"},
                                             {1, ""}};
    for (const auto& [rank, tier] : tiers) {
        // One dialog takes all the ranks in turn, so each call must replace the title left by the
        // one before.
        dialog->SetData({17, 112, rank});
        EXPECT_TRUE(Shows(Tr("TXT_PANEL_FIRST_" + tier + "TITLE"), dialog)) << rank;
        EXPECT_EQ(dialog->Ranked(), tier != "THOUSAND_PLUS_") << rank;
    }
    Shot("champion", 1200ms);
}

TEST_F(QueuedPopups, AFlyerTakesTheSizeOfItsLoadedPicture)
{
    LaunchSignedIn();
    PushNotice({.Category = 1,
                .BackgroundImageUrl = server.WebAddress() + "/pictures/icons/gift-gold.svg",
                .SetNativeSize = true});
    RunQueue();
    const QQuickItem* picture = Field("backgroundImage", Next<DialogDynamicAnnouncement>());
    // The picture loads asynchronously, so its size of 300 by 300 is waited for and not read at
    // once.
    Expect([picture] { return picture->size() == QSizeF(300, 300); }, "the picture's own size");
    // A tap on this point closes the flyer without any button, and that still counts as shown.
    TapAt({60, 300});
    WaitUntilGone<Dialog>();
    EXPECT_EQ(Marked().size(), 1u);
}

TEST_F(QueuedPopups, AForcedNoticeClearsTheWayAndStopsTheQueue)
{
    LaunchSignedIn();
    server.PushSample(Opcodes::WeeklyRankingInfo);
    server.PushSample(Opcodes::InitialRewardPopups);
    RunQueue();
    // The ranking is open and the reward still waits behind it when the forced notice arrives.
    Next<DialogFirstThree>();
    TutorialFlags::Instance()->SetIsPanelStoreTutorial(false);

    server.ForceNotice(PopupType::Generic);
    // Next accepts a single dialog, so this also proves that the notice removed the ranking.
    EXPECT_TRUE(Next<DialogPublicForceNotification>("forced-framed")->Framed());
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelStoreTutorial());
    CloseBy("btnSecond");

    server.ForceNotice(PopupType::Force);
    EXPECT_FALSE(Next<DialogPublicForceNotification>("forced-full")->Framed());
    CloseByCross();
    RunQueue();
    // The waiting reward does not come even after Home is opened again, so the notice has ended
    // the queue and not just paused it.
    EXPECT_FALSE(Find<Dialog>());
    EXPECT_TRUE(Field("buttonCreateTeam")) << "Home stays";
    EXPECT_TRUE(Marked().empty());
}

TEST_F(QueuedPopups, AForcedNoticeShowsWithoutItsPictureAndOpensItsAddress)
{
    LaunchSignedIn();
    server.FailWeb("/pictures");
    server.Push<Opcodes::GenericNotification>(
        GenericNotificationData{.FirstBtnText = "Read",
                                .TitleImageUrl = server.WebAddress() + "/pictures/icons/bolt-gold.svg",
                                .FirstBtnAction = PanelTypes::WebPage,
                                .FirstBtnUrl = "https://example.test/news"});
    Next<DialogPublicForceNotification>();
    // The failed picture must not leave the loading panel lying over the notice.
    EXPECT_FALSE(PanelLoading::Instance()->isVisible());
    CloseBy("btnForce");
    EXPECT_EQ(urlOpener->opened.size(), 1);
}

} // namespace kestrova
