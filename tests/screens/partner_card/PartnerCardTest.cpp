#include "devserver/World.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/time/TimerCheck.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "net/ServerManager.h"
#include "protocol/Codec.h"
#include "protocol/MessageJson.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/PanelPartnerCardOTP.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/partner_card/carousel/PanelPartnership.h"
#include "screens/partner_card/carousel/PartnershipButton.h"
#include "screens/partner_card/tasks/PanelPartnerCardButtonBase.h"
#include "screens/partner_card/tasks/SwipeToOpenURL.h"
#include "screens/popups/offers/DialogPanelViRivoWarning.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr auto KnownPlate = "34KMN123";
constexpr auto KnownCard = "7001204000341230";

struct PartnerCardTest : Journey
{
    PartnerCardTest() { LaunchSignedIn(); }

    static UserAccountDetails& Account() { return UserProfile::Instance()->AccountDetails(); }

    PanelPartnerCard* Open(bool appStepDone = true)
    {
        if (appStepDone)
            LocalPrefs::Set("partnerMobile", 1);
        PanelService::OpenPanel(PanelTypes::ViRivo);
        PanelPartnerCard* screen = WaitFor<PanelPartnerCard>();
        Settle();
        return screen;
    }

    InputField* Plate() { return qobject_cast<InputField*>(Field("iFLicensePlate")); }
    Button* AddButton() { return qobject_cast<Button*>(Field("btnPartnerCardIntegrationAdd")); }

    void EnterCode(const QString& code)
    {
        qobject_cast<InputField*>(Field("iFVerify"))->SetText(code);
        Frames(2);
        TapField("btnSend");
        Settle();
    }

    /// Links the known card by real taps, as far as the partner card that comes back.
    PanelPartnerCard* Link()
    {
        Open();
        Plate()->SetText(KnownPlate);
        Tap(AddButton());
        WaitFor<PanelPartnerCardOTP>();
        Settle();
        EnterCode(server.LastCode());
        auto* dialog = WaitFor<NewDialogViRivoEarnedBudgetasas>();
        dialog->BtnOkClicked.Raise(dialog);
        Settle();
        return WaitFor<PanelPartnerCard>();
    }

    /// Links `plate` as typed, by real taps, as far as the dialog of what the card earned.
    NewDialogViRivoEarnedBudgetasas* LinkAndTell(const QString& plate)
    {
        Open();
        Plate()->SetText(plate);
        Frames(1);
        Tap(AddButton());
        WaitFor<PanelPartnerCardOTP>();
        Settle();
        EnterCode(server.LastCode());
        return WaitFor<NewDialogViRivoEarnedBudgetasas>();
    }

    NewDialogViRivoEarnedBudgetasas* CheckAgain(NewDialogViRivoEarnedBudgetasas* shown)
    {
        shown->BtnOkClicked.Raise(shown);
        WaitUntilGone<NewDialogViRivoEarnedBudgetasas>();
        TapField("btnCheckFuel");
        return WaitFor<NewDialogViRivoEarnedBudgetasas>();
    }

    template <class T>
    T* ViewOf(PanelPartnerCard& screen)
    {
        for (PanelViRivoBaseView* view : screen.Views())
            if (auto* found = qobject_cast<T*>(view))
                return found;
        return nullptr;
    }
};

TEST_F(PartnerCardTest, PlatesPassTrimmedInTurkishCapitalsOnceTheyHaveSevenCharacters)
{
    PanelPartnerCard* screen = Open(false);
    // The plate waits for the app step.
    EXPECT_EQ(ViewOf<EnterPlateView>(*screen)->State(), PanelViRivoViewStateType::Passive);
    EXPECT_FALSE(Plate()->Interactable());
    EXPECT_TRUE(Shows(Tr("TXT_PARTNER_CARD_PLATE_LOCKED"))) << "the locked plate says what it waits for";
    LeaveScreen(PanelTypes::ViRivo);

    screen = Open();
    EXPECT_EQ(ViewOf<PartnerMobileView>(*screen)->State(), PanelViRivoViewStateType::Success);
    EXPECT_EQ(ViewOf<EnterPlateView>(*screen)->State(), PanelViRivoViewStateType::Active);
    const struct
    {
        const char* typed;
        const char* shown;
        bool sendable;
    } cases[] = {
        {"34ABC12", "34ABC12", true},  {"34AB1", "34AB1", false},         {"34 ABC 12", "34 ABC 12", false},
        {"ABC1234", "ABC1234", false}, {"  34kmn123 ", "34KMN123", true}, {" 3AB45  ", "3AB45", false},
        {"35izm35", "35İZM35", true},  {"06ıı123", "06II123", true},
    };
    EXPECT_FALSE(Shows(Tr("TXT_PARTNER_CARD_PLATE_LOCKED")));
    // The plate is Turkish in either language: an English keyboard's i stands for İ.
    for (const AvailableLanguages language : {AvailableLanguages::Turkish, AvailableLanguages::English}) {
        Language::Instance()->SetLangTextsWithFile(language);
        for (const auto& plate : cases) {
            Plate()->SetText(QString::fromUtf8(plate.typed));
            Frames(1);
            EXPECT_EQ(Plate()->Text(), QString::fromUtf8(plate.shown)) << plate.typed;
            EXPECT_EQ(AddButton()->Interactable(), plate.sendable) << plate.typed;
            EXPECT_EQ(Shows(Tr("TXT_PARTNER_CARD_PLATE_HINT")), !plate.sendable) << "a plate that waits says why";
        }
    }
}

TEST_F(PartnerCardTest, APlateAndItsCodeLinkTheCardAndBringTheRegisteredLayout)
{
    Open();
    Plate()->SetText("  34kmn123 ");
    Tap(AddButton());
    auto* code = WaitFor<PanelPartnerCardOTP>();
    Settle();
    const auto asked = server.Requests<Opcodes::GetViRivoOtp>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (GetViRivoOtpData{QString(), QString(KnownPlate), false}));
    EXPECT_EQ(code->CardAddRemove(), CardAddRemoveState::Add);

    // A wrong code leaves the screen up; once the countdown has run out, asking again sends a new SMS, which
    // renews a code that has expired meanwhile.
    const QString first = server.LastCode();
    EnterCode(first.at(0) == '1' ? "2" + first.mid(1) : "1" + first.mid(1));
    EXPECT_TRUE(Shows(Tr("InvalidOTP")));
    TapField("btnOk");
    EXPECT_FALSE(qobject_cast<Button*>(Field("btnSendAgain"))->Interactable());
    Advance(181s);
    EXPECT_TRUE(qobject_cast<Button*>(Field("btnSendAgain"))->Interactable());
    TapField("btnSendAgain");
    Settle();
    const auto again = server.Requests<Opcodes::GetViRivoOtp>();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1], again[0]);
    EXPECT_EQ(FindAll<PanelPartnerCardOTP>().size(), 1);
    EXPECT_FALSE(Find<DialogOkay>());
    const QString sent = server.LastCode();

    EnterCode(sent);
    EXPECT_EQ(server.Requests<Opcodes::RegisterViRivoNew>().back().PinId, sent);
    EXPECT_EQ(server.Count(Opcodes::GetEarnedPartnerCardBudget), 1);
    auto* earned = WaitFor<NewDialogViRivoEarnedBudgetasas>();
    EXPECT_TRUE(earned->Integration());
    earned->BtnOkClicked.Raise(earned);
    Settle();

    PanelPartnerCard* screen = WaitFor<PanelPartnerCard>();
    Shot("partner-card-linked");
    EXPECT_EQ(Text(Account().ViRivoIntegration()), KnownCard);
    EXPECT_EQ(screen->State(), PlateIntegrationState::IntegrationSuccess);
    EXPECT_EQ(TextOf("txtPlateNo"), KnownPlate);
    EXPECT_FALSE(ViewOf<PartnerMobileView>(*screen)->isVisible());
    ASSERT_TRUE(screen->Slider());
    // The sign-up's million and two fill-ups of half a million, of at most five million.
    EXPECT_EQ(screen->Slider()->ClaimedBudget(), 2'000'000);
    EXPECT_EQ(screen->Slider()->TotalBudget(), 5'000'000);
    // What is still open is the most less both: three million, for 3,000 TL of fuel.
    EXPECT_EQ(TextOf("title2Text"),
              Language::GetValue("FUEL_CARD_BUDGET_VIEW_DESC", FormatPrice(3'000, false), FormatPrice(3'000'000)));
}

// While the plate campaign runs, a linked plate brings what its task then shows as done: Legend membership and the
// second squad.
TEST_F(PartnerCardTest, ThePlateCampaignsTaskIsDoneWithTheLegendThatItPromises)
{
    // The demo player holds a second squad of his own: without it, it can only come from the campaign.
    for (auto& [week, held] : server.State().accounts.WithId(server.DemoPlayer().id)->jokers)
        held.erase(JokerRewardTypes::SecondSquad);
    Restart();
    ASSERT_TRUE(LegendStatus::Instance()->IsGiveLegendPlateActive());
    ASSERT_FALSE(LegendStatus::Instance()->IsLegend());
    ASSERT_FALSE(JokerService::Instance()->HasJoker(JokerRewardTypes::SecondSquad));
    Link();
    EXPECT_EQ(LegendStatus::Instance()->LegendState(), LegendState::WorldClass);
    EXPECT_TRUE(JokerService::Instance()->HasJoker(JokerRewardTypes::SecondSquad));
    Settle();
    EXPECT_TRUE(WaitFor<PanelPartnerCardButtonLegend>()->Done());
    Shot("partner-card-legend");
}

// With the campaign off, a player without a plate is not shown the task as done: a plate would bring no Legend, so the
// task leaves.
TEST_F(PartnerCardTest, ThePlateCampaignsTaskIsNotShownDoneOnceTheCampaignIsOff)
{
    ASSERT_TRUE(Text(Account().ViRivoPlateNo()).isEmpty());
    Open();
    EXPECT_FALSE(WaitFor<PanelPartnerCardButtonLegend>()->Done()) << "the campaign is on and no plate is linked";
    LeaveScreen(PanelTypes::ViRivo);
    LegendStatus::Instance()->SetIsGiveLegendPlateActive(false);
    Open();
    const auto* task = Find<PanelPartnerCardButtonLegend>();
    EXPECT_TRUE(!task || !task->isVisible());
}

// Each dialog says what that answer paid: the sign-up and the fill-ups once, and nothing new after.
TEST_F(PartnerCardTest, TheFuelDialogSaysWhatWasPaid)
{
    NewDialogViRivoEarnedBudgetasas* linked = LinkAndTell("06ABC42");
    Shot("fuel-card-sign-up");
    EXPECT_EQ(linked->Title(), Tr("TXT_DIALOG_CONGRATULATIONS_TITLE"));
    EXPECT_TRUE(linked->Description().contains(FormatPrice(1'000'000))) << linked->Description().toStdString();
    EXPECT_TRUE(linked->Explosion());

    NewDialogViRivoEarnedBudgetasas* again = CheckAgain(linked);
    Shot("fuel-card-nothing-new");
    EXPECT_NE(again->Title(), Tr("TXT_DIALOG_CONGRATULATIONS_TITLE"));
    EXPECT_FALSE(again->Description().contains(u'€')) << again->Description().toStdString();
    EXPECT_FALSE(again->Explosion());
}

TEST_F(PartnerCardTest, ASecondCheckPaysAndSaysNothingNew)
{
    NewDialogViRivoEarnedBudgetasas* linked = LinkAndTell(KnownPlate);
    // The sign-up's million and two fill-ups of half a million.
    EXPECT_TRUE(linked->Description().contains(FormatPrice(2'000'000))) << linked->Description().toStdString();
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    NewDialogViRivoEarnedBudgetasas* again = CheckAgain(linked);
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget);
    EXPECT_FALSE(again->Description().contains(u'€')) << again->Description().toStdString();
    EXPECT_NE(again->Title(), Tr("TXT_DIALOG_CONGRATULATIONS_TITLE"));
}

// Only an answer that names what a payment was for is celebrated; budget with neither fill-ups nor the sign-up behind
// it says nothing of a payment.
TEST_F(PartnerCardTest, TheFuelDialogCelebratesOnlyAPaymentThatItCanName)
{
    const struct
    {
        ViRivoEarnedBudget answer;
        QString text;
    } cases[] = {
        {{false, 2, 1'000'000},
         Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_BUDGET_DESCRIPTION", 2, FormatPrice(1'000'000))},
        {{true, 0, 1'000'000},
         Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_SIGN_UP", FormatPrice(1'000'000))},
        {{true, 5, 3'500'000},
         Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_SIGN_UP_AND_FUEL", 5, FormatPrice(3'500'000))},
        {{false, 0, 0}, Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY")},
        {{false, 3, 0}, Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY")},
        {{false, 0, 1'000'000}, Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY")},
    };
    for (const auto& [answer, text] : cases) {
        NewDialogViRivoEarnedBudgetasas* shown = NewDialogViRivoEarnedBudgetasas::ShowEarnedBudget(answer, {});
        ASSERT_TRUE(shown);
        const bool paid = text != Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY");
        EXPECT_EQ(shown->Description(), text) << answer.TotalPurchase << " " << answer.TotalPurchaseBudget;
        EXPECT_EQ(shown->Explosion(), paid) << answer.TotalPurchase << " " << answer.TotalPurchaseBudget;
        EXPECT_EQ(shown->Title() == Tr("TXT_DIALOG_CONGRATULATIONS_TITLE"), paid) << answer.TotalPurchaseBudget;
        shown->DeActivate();
        WaitUntilGone<NewDialogViRivoEarnedBudgetasas>();
    }
}

// A plate is matched as the partner reads it: an English keyboard's I finds the card registered with İ.
TEST_F(PartnerCardTest, ALowerCasePlateTypedInEnglishFindsItsCard)
{
    Language::Instance()->SetLangTextsWithFile(AvailableLanguages::English);
    NewDialogViRivoEarnedBudgetasas* linked = LinkAndTell("35izm35");
    Shot("fuel-card-english-plate");
    EXPECT_FALSE(Find<DialogPanelViRivoWarning>());
    // The sign-up's million and five fill-ups of half a million.
    EXPECT_TRUE(linked->Description().contains(FormatPrice(3'500'000))) << linked->Description().toStdString();
    EXPECT_FALSE(Text(Account().ViRivoIntegration()).isEmpty());
}

// The send button is judged when the code changes: a code finished in time outlives the countdown, one finished in its
// last seconds waits for an edit even after asking again.
TEST_F(PartnerCardTest, TheCodeIsJudgedWhenTypedNotWhenTheCountdownEnds)
{
    Open();
    Plate()->SetText(KnownPlate);
    Tap(AddButton());
    WaitFor<PanelPartnerCardOTP>();
    Settle();
    auto* code = qobject_cast<InputField*>(Field("iFVerify"));
    auto* send = qobject_cast<Button*>(Field("btnSend"));
    auto* again = qobject_cast<Button*>(Field("btnSendAgain"));

    code->SetText(server.LastCode().left(5));
    Frames(1);
    EXPECT_FALSE(send->Interactable());
    Advance(118s);
    code->SetText(server.LastCode());
    Frames(1);
    EXPECT_FALSE(send->Interactable()) << "completed with two seconds left";
    EXPECT_FALSE(again->Interactable()) << "the countdown has not run out";
    Advance(3s);
    EXPECT_TRUE(again->Interactable());
    TapField("btnSendAgain");
    Settle();
    EXPECT_FALSE(again->Interactable()) << "the new code's window";
    EXPECT_FALSE(send->Interactable()) << "asking again judges no code";

    code->SetText({});
    code->SetText(server.LastCode());
    Frames(1);
    EXPECT_TRUE(send->Interactable());
    Advance(121s);
    EXPECT_TRUE(send->Interactable()) << "completed in time";
    TapField("btnSend");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::RegisterViRivoNew>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::RegisterViRivoNew>()[0].PinId, server.LastCode());
}

// Before the server's time is known, the countdown runs on the device's clock, and asking again opens when it ends.
TEST_F(PartnerCardTest, WithoutTheServersTimeTheCountdownRunsOnTheDevice)
{
    Open();
    Plate()->SetText(KnownPlate);
    Tap(AddButton());
    TimerCheck::Instance()->Stop();
    TimerCheck::SetServerTime(std::nullopt);
    WaitFor<PanelPartnerCardOTP>();
    Settle();
    auto* again = qobject_cast<Button*>(Field("btnSendAgain"));
    Advance(60s);
    EXPECT_EQ(TextOf("txtTimer"), GetTimerString(60s).trimmed());
    EXPECT_FALSE(again->Interactable());
    Advance(61s);
    EXPECT_TRUE(again->Interactable());
}

TEST_F(PartnerCardTest, RemovalIsConfirmedTwiceAndBringsBackTheSteps)
{
    Link();
    TapField("btnPartnerCardIntegrationCancel");
    WaitFor<DialogYesNo>();
    TapField("btnYes");
    auto* code = WaitFor<PanelPartnerCardOTP>();
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::GetViRivoOtp>().back(),
              (GetViRivoOtpData{QString(KnownCard), QString(KnownPlate), true}));
    EXPECT_EQ(code->CardAddRemove(), CardAddRemoveState::Remove);

    const QString sent = server.LastCode();
    EnterCode(sent);
    EXPECT_EQ(server.Requests<Opcodes::RemoveViRivo>().back(), sent);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PARTNER_CARD_CANCEL")));
    TapField("btnOk");
    PanelPartnerCard* screen = WaitFor<PanelPartnerCard>();
    Settle();
    EXPECT_FALSE(Account().HasPartnerCard());
    EXPECT_EQ(screen->State(), PlateIntegrationState::InitialEntry);
    EXPECT_EQ(ViewOf<EnterPlateView>(*screen)->State(), PanelViRivoViewStateType::Active);
}

TEST_F(PartnerCardTest, CodeRequestErrorsExplainThemselves)
{
    Open();
    // No card for the plate: how to get one, then the offer of notifications.
    Plate()->SetText("06ZZZ99");
    Tap(AddButton());
    Settle();
    EXPECT_TRUE(Find<DialogPanelViRivoWarning>());
    EXPECT_FALSE(Find<PanelPartnerCardOTP>());
    TapField("btnOk");
    Settle();

    // An emptied card, and a removal not allowed, which counts only once the user has read it.
    server.Fail(Opcodes::GetViRivoOtp, EnumNumber(ViRivoErrorCodes::CardAlreadyDeleted), devserver::Times::Once);
    Plate()->SetText(KnownPlate);
    Tap(AddButton());
    Settle();
    EXPECT_TRUE(Plate()->Text().isEmpty());
    EXPECT_TRUE(Shows(Tr("CardAlreadyDeleted")));
    TapField("btnOk");

    server.Fail(Opcodes::GetViRivoOtp, EnumNumber(ViRivoErrorCodes::NoRightToRemoveVIRivo), devserver::Times::Once);
    Plate()->SetText(KnownPlate);
    Tap(AddButton());
    Settle();
    EXPECT_TRUE(Account().HasRightToRemoveCard());
    TapField("btnOk");
    EXPECT_FALSE(Account().HasRightToRemoveCard());
}

TEST_F(PartnerCardTest, TasksUnfoldOneAtATimeAndTheSwipeOpensTheStoreOnlyPastItsThreshold)
{
    Open();
    const QList<PanelPartnerCardButtonBase*> tasks = FindAll<PanelPartnerCardButtonBase>();
    ASSERT_GE(tasks.size(), 2);
    PanelPartnerCardButtonBase& app = *tasks.at(0);
    PanelPartnerCardButtonBase& fuel = *tasks.at(1);
    Tap(app.TaskButton());
    Settle();
    EXPECT_TRUE(app.IsOpened());
    Tap(fuel.TaskButton());
    Settle();
    EXPECT_FALSE(app.IsOpened());
    EXPECT_TRUE(fuel.IsOpened());
    Tap(fuel.TaskButton());
    Settle();
    EXPECT_FALSE(fuel.IsOpened());
    EXPECT_FALSE(ToggleManager::ActiveToggle());
    // Opening the app's task marked it done for this user.
    EXPECT_TRUE(app.Done());

    Tap(app.TaskButton());
    Settle();
    auto* swipe = Find<SwipeToOpenURL>();
    ASSERT_TRUE(swipe);
    for (QQuickItem* item = swipe; item; item = item->parentItem())
        if (auto* scroll = qobject_cast<ScrollView*>(item)) {
            scroll->JumpToItem(swipe);
            break;
        }
    Advance(2s);
    auto* knob = qobject_cast<QQuickItem*>(swipe->property("knob").value<QObject*>());
    auto* end = qobject_cast<QQuickItem*>(swipe->property("targetTouchPosition").value<QObject*>());
    const QPointF start = CentreOf(knob);
    const double track = end->x() - knob->x();
    Drag(start, start + QPointF(track * 0.35, 0));
    Advance(1s);
    EXPECT_TRUE(urlOpener->opened.isEmpty());
    EXPECT_NEAR(swipe->Fill(), SwipeToOpenURL::MinimumFill, 0.01);
    Drag(start, start + QPointF(track, 0));
    Settle();
    EXPECT_EQ(urlOpener->opened, QStringList{SwipeToOpenURL::ANDROID_URL});
}

// With the tournament on and no arena in the season's data, the arena's task cannot be judged: it keeps the look
// that its template gave it, and the failure is logged.
TEST_F(PartnerCardTest, TheArenasTaskWithoutArenasKeepsItsLook)
{
    server.Override<Opcodes::GetArena>(std::vector<ReceiveDataArena>{});
    Restart();
    Open();
    EXPECT_EQ(Logged("A partner card task cannot be judged"), 1);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    EXPECT_EQ(FindAll<PanelPartnerCardButtonBase>().size(), 4);
}

TEST_F(PartnerCardTest, TheCarouselCountsUnseenSlidesAndMovesByTimeAndBySwipe)
{
    auto* button = WaitFor<PartnershipButton>();
    Settle();
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(TextOf("partnershipRedObject"), "3");

    TapField("partnershipButton");
    PanelPartnership* carousel = button->Carousel();
    ASSERT_TRUE(carousel);
    Expect([&] { return !carousel->PartnershipPanelIsNotReady(); }, "the first slide");
    Shot("partner-carousel");
    Advance(5.2s);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(carousel->Bars().at(0).toDouble(), 1.0);
    EXPECT_LT(carousel->Bars().at(1).toDouble(), 0.2);

    const QPointF middle = CentreOf(Field("imageComponent"));
    Drag(middle, middle - QPointF(49, 0));
    Frames(2);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    Drag(middle, middle + QPointF(50, 0));
    Frames(2);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    Drag(middle, middle - QPointF(50, 0));
    Frames(2);
    EXPECT_EQ(carousel->CurrentIndex(), 1);

    TapField("buttonClose");
    Settle();
    EXPECT_FALSE(carousel->isVisible());
    EXPECT_EQ(TextOf("partnershipRedObject"), "1");
}

// A hundred partners, each a large picture of its own: Home loads none of them, and the open carousel only the slide
// shown and the next, at the size that it shows them at.
TEST_F(PartnerCardTest, ALongListOfSlidesLoadsOnlyTheSlideShownAndTheNext)
{
    server.State().longPartnerList = 100;
    server.OverrideWeb("/pictures/many/", SquarePng(512));
    Restart();
    auto* button = WaitFor<PartnershipButton>();
    Settle();
    server.ClearRequests();
    Advance(2s);
    EXPECT_TRUE(server.WebRequests("/pictures/billboards/").empty());
    EXPECT_TRUE(server.WebRequests("/pictures/many/").empty());

    TapField("partnershipButton");
    PanelPartnership* carousel = button->Carousel();
    Expect([&] { return !carousel->PartnershipPanelIsNotReady(); }, "the first slide");
    Settle();
    EXPECT_EQ(server.WebRequests("/pictures/billboards/").size(), 2u);
    EXPECT_TRUE(server.WebRequests("/pictures/many/").empty());
    // A hundred bars above the slide leave the slide, its action and the close button on the screen.
    QQuickItem* canvas = Stage::Instance()->Canvas();
    for (const char* name : {"buttonClose", "actionButton", "imageComponent"}) {
        const QQuickItem* item = Field(name);
        EXPECT_TRUE(QRectF(QPointF(), canvas->size()).contains(item->mapRectToItem(canvas, item->boundingRect())))
            << name;
    }

    carousel->Change(50);
    Settle();
    const auto slides = server.WebRequests("/pictures/many/");
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_TRUE(slides[0].path.startsWith("/pictures/many/50/"));
    EXPECT_TRUE(slides[1].path.startsWith("/pictures/many/51/"));
    EXPECT_TRUE(DecodedAtShownSize(*qobject_cast<Picture*>(Field("imageComponent"))));
    TapField("buttonClose");
    Settle();
}

TEST_F(PartnerCardTest, SlidesWithoutADisplayTimeStillLetTheGameRunAndAnEmptyListClosesTheCarousel)
{
    auto* button = WaitFor<PartnershipButton>();
    Settle();
    const auto slide = [](int order) {
        return DataPartnership{QString(), QString("http://127.0.0.1:1/none-%1.png").arg(order), QString(), order, 0, 0};
    };
    server.Override<Opcodes::GetPartnerships>(DataPartnershipResult{std::vector{slide(1), slide(2)}});
    Await(PartnershipHelper::Fetch());
    TapField("partnershipButton");
    PanelPartnership* carousel = button->Carousel();
    Expect([&] { return !carousel->PartnershipPanelIsNotReady(); }, "the first slide");
    const int before = carousel->CurrentIndex();
    Frames(1);
    EXPECT_NE(carousel->CurrentIndex(), before);
    TapField("buttonClose");

    server.Override<Opcodes::GetPartnerships>(DataPartnershipResult{std::vector<DataPartnership>{}});
    Await(PartnershipHelper::Fetch());
    carousel->SetActive(true);
    Settle();
    EXPECT_FALSE(carousel->isVisible());

    // An empty list still brings the button; only a missing answer keeps it hidden.
    Restart();
    button = WaitFor<PartnershipButton>();
    Settle();
    EXPECT_TRUE(button->isVisible());
}

TEST(PartnerCardSlider, TheHandleStaysOnItsBarAndThePriceFollowsTheRate)
{
    const struct
    {
        qint64 claimed;
        qint64 total;
        double ratio;
    } cases[] = {{0, 1'000'000, 0}, {1'000'000, 1'000'000, 1}, {250'000, 1'000'000, 0.25},
                 {0, 0, 0},         {500'000, 0, 1},           {2'000'000, 1'000'000, 1}};
    for (const auto& amounts : cases)
        EXPECT_DOUBLE_EQ(ViRivoBudgetSliderView::RatioOf(amounts.claimed, amounts.total), amounts.ratio)
            << amounts.claimed << " of " << amounts.total;
    EXPECT_EQ(ViRivoBudgetSliderView::PriceFor(4'000'000, 500, 500'000), 4'000);
    EXPECT_EQ(ViRivoBudgetSliderView::PriceFor(4'000'000, 500, 0), 0);
    EXPECT_EQ(ViRivoBudgetSliderView::OpenPrize(1'000'000, 1'000'000, 5'000'000), 3'000'000);
    EXPECT_EQ(ViRivoBudgetSliderView::OpenPrize(1'000'000, 4'500'000, 5'000'000), 0);
}

TEST(PartnerCardLog, PlatesAndCodesStayOutOfTheMessageLog)
{
    const QString asked = RequestJson(Opcodes::GetViRivoOtp, Encode(GetViRivoOtpData{"34KMN123", "34KMN123", false}));
    const QString linked =
        RequestJson(Opcodes::RegisterViRivoNew, Encode(ViRivoRegisterData{"34KMN123", "34KMN123", "123456", {}}));
    const QString removed = RequestJson(Opcodes::RemoveViRivo, Encode(OptionalText("654321")));
    for (const QString& json : {asked, linked, removed}) {
        EXPECT_FALSE(json.contains("34KMN123")) << json.toStdString();
        EXPECT_FALSE(json.contains("123456") || json.contains("654321")) << json.toStdString();
    }
}

} // namespace

} // namespace kestrova
