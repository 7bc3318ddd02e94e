/*
 * Plays the two gifts that an announcement can start as a guided sequence, one giving a protection
 * card to a footballer and one walking a legend through the membership, and breaks them off at
 * many points. A test prepares the demo player on the server, signs in, announces the gift's
 * category and follows the overlays step by step. The gifts change shared state while they run,
 * such as the joker list, the legend status and the store's tutorial flag, so tests note it
 * beforehand and compare it afterwards. A gift that reaches its end is marked once, and one that
 * is cut short stays unmarked so that it can come again.
 */
#include "game/squad/JokerService.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/pitch/JokerButton.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/ProtectionReveal.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/popups/PopupRig.h"
#include "screens/popups/notices/DialogPublicForceNotification.h"
#include "screens/popups/notices/DialogPublicNotice.h"
#include "screens/profile/account/SignOut.h"
#include "screens/rewards/ProtectionRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/store/PanelStore.h"
#include "screens/store/items/PackStoreItems.h"
#include "session/GameManager.h"
#include "ui/dialogs/DialogOkay.h"
#include "user/state/LegendStatus.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

// The categories that Announce sends: 5 is answered by ProtectionRewardDialog and 6 by
// LegendRewardDialog. The tests use 0 for a plain notice.
constexpr int ProtectionGift = 5;
constexpr int LegendGift = 6;

class GiftSequences : public PopupRig
{
protected:
    /// Waits until the overlay of that step is laid out, and gives it.
    TutorialMask* Step(const QString& id)
    {
        // The id is also the label of the wait, so a step that never comes is named in the
        // failure.
        Expect([this, id] { return Mask() && Mask()->Step().text == id; }, id);
        // The overlay may still be moving when its text is already right, and a tap aimed at it
        // then could miss.
        Settle();
        return Mask();
    }

    TutorialMask* Mask() const { return Find<TutorialMask>(); }

    /// The announcement is pushed to a player who holds what it gives.
    void Announce(int category)
    {
        // The server has to hold the announcement before the queue runs, or the queue finds
        // nothing to show.
        server.Announce({category});
        RunQueue();
    }

    // What every ending shares, whether the gift was given or broken off: no overlay is left and
    // the game is back in its normal state. Whether the gift was marked is for the caller to
    // check.
    void ExpectCleanEnd()
    {
        WaitUntilGone<TutorialMask>();
        EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
    }

    /// Gives the demo player the card, and a squad unless `withSquad` is false, and taps the gift's dialog away.
    void TakeProtectionGift(bool withSquad = true)
    {
        // The squad and the card are stored before the sign-in, so that the session starts with
        // them.
        const devserver::Player demo = server.DemoPlayer();
        if (withSquad)
            server.SaveSquad(demo.id);
        server.GrantJoker(demo.id, JokerRewardTypes::ProtectionCard);
        LaunchSignedIn();
        // Noted before the gift begins, so that a test can see afterwards whether the gift used up
        // a card.
        owned = JokerService::Instance()->GetHasJokerList();
        Announce(ProtectionGift);
        auto* gift = WaitFor<ProtectionRewardDialog>();
        Step("TUTORIAL_DIALOG_PROTECTION");
        // The button is tapped once the dialog has finished revealing the gift, not as soon as the
        // dialog exists.
        Expect([gift] { return gift->Revealed(); }, "the gift");
        Shot("protection-gift", 1500ms);
        Tap(gift->OkButtonObject());
    }

    /// Announces a legend's gift to the signed-in legend and taps its dialog away, towards the store.
    void TakeLegendGift()
    {
        // The player must be signed in already, and as a legend, since the purchase has to come
        // before the launch.
        Announce(LegendGift);
        auto* gift = WaitFor<LegendRewardDialog>();
        Expect([gift] { return gift->Revealed(); }, "the gift");
        Tap(gift->OkButtonObject());
    }

    // The first card that holds a footballer and takes taps, or null. During a gift this is a card
    // that the step lets the player choose.
    ViewPlayer* FilledCard()
    {
        for (ViewPlayer* card : PanelCreateTeam::Instance()->FormationPanel().CurrentSquadViews())
            if (card->CurrentData() && card->isEnabled())
                return card;
        return nullptr;
    }

    // Unlike FilledCard, it gives a card even if it is disabled, so the caller has to check that
    // itself.
    ViewPlayer* EmptyCard()
    {
        for (ViewPlayer* card : PanelCreateTeam::Instance()->FormationPanel().CurrentSquadViews())
            if (!card->CurrentData())
                return card;
        return nullptr;
    }

    /// Takes the gift up to the protection button, and presses it while the pitch hides the card's icon.
    JokerButton* GiveProtectionWhileTheIconIsHidden()
    {
        TakeProtectionGift();
        Step("TUTORIAL_PANEL_CREATE_TEAM_FORMATION");
        Tap(FilledCard());
        Step("TUTORIAL_PROTECT_PLAYER");
        JokerButton* icon = nullptr;
        // The pitch has several joker buttons, and the one wanted is known by its joker's name,
        // which is the enum's name as text.
        for (JokerButton* joker : FindAll<JokerButton>())
            if (joker->Joker() == EnumName(JokerRewardTypes::ProtectionCard))
                icon = joker;
        EXPECT_NE(icon, nullptr);
        // Hidden before the protection button is pressed, because the icon's step starts looking
        // for it right after that press.
        icon->setVisible(false);
        Tap(DialogPlayerDetails::Instance()->ProtectionButtonObject());
        // One second lets the gift reach the icon's step and find nothing to point at. The icon is
        // returned still hidden, and the caller decides whether it ever shows.
        Advance(1s);
        return icon;
    }

    // The jokers held before the gift, set by TakeProtectionGift.
    JokerList owned;
};

} // namespace

TEST_F(GiftSequences, TheProtectionCardIsGivenToAFootballerOfThePitch)
{
    TakeProtectionGift();

    Step("TUTORIAL_PANEL_CREATE_TEAM_FORMATION");
    Shot("protection-choice", 1500ms);
    Tap(FilledCard());
    // The tap on the card has opened the player's details, and this step points at the protection
    // button there.
    TutorialMask* button = Step("TUTORIAL_PROTECT_PLAYER");
    Shot("protection-button", 1500ms);
    Tap(DialogPlayerDetails::Instance()->ProtectionButtonObject());
    EXPECT_FALSE(Find<PanelStore>()) << "the card is owned, so nothing is to be bought";

    Step("TUTORIAL_PROTECTION_ICON");
    EXPECT_TRUE(QPointer(button).isNull());
    Shot("protection-icon", 1500ms);
    // The last two steps hand over no control, so a tap on the overlay moves them on. Other tests
    // tap its centre instead.
    TapAt({540, 400});
    Step("TUTORIAL_PROTECTION_END");
    Shot("protection-end", 1500ms);
    TapAt({540, 400});

    ExpectCleanEnd();
    EXPECT_EQ(Marked().size(), 1u);
    // The card spent during the lesson is a present: the list must equal the one noted before the
    // gift, with the player's own card still in it.
    EXPECT_EQ(JokerService::Instance()->GetHasJokerList(), owned);
    EXPECT_FALSE(JokerService::Instance()->DisableProtectionCard);
    // The gift limits which cards can be tapped while it runs, so a card that is filled and
    // enabled shows that the pitch was given back.
    EXPECT_TRUE(FilledCard() && FilledCard()->isEnabled());
}

TEST_F(GiftSequences, TheIconStepWaitsForAnIconThatThePitchShowsLate)
{
    JokerButton* icon = GiveProtectionWhileTheIconIsHidden();
    icon->setVisible(true);
    // The icon is shown and also handed over as the one to point at, both after the press. The
    // step must pick it up late rather than having given up already.
    ViewPlayer::SetProtectionCardSelectIcon(icon);
    TapAt(CentreOf(Step("TUTORIAL_PROTECTION_ICON")));
    TapAt(CentreOf(Step("TUTORIAL_PROTECTION_END")));
    ExpectCleanEnd();
    EXPECT_EQ(Marked().size(), 1u);
}

TEST_F(GiftSequences, WithoutTheIconItsStepIsLeftOutAndTheGiftEnds)
{
    // The returned icon is ignored and stays hidden. The gift must then go from the press straight
    // to its last step, with no icon step between, and still count as given.
    GiveProtectionWhileTheIconIsHidden();
    TapAt(CentreOf(Step("TUTORIAL_PROTECTION_END")));
    ExpectCleanEnd();
    EXPECT_EQ(Marked().size(), 1u);
}

TEST_F(GiftSequences, WithNobodyOnThePitchTheProtectionGiftEndsAndComesAgain)
{
    // Without a saved squad no card holds a footballer, so the gift has nobody to offer the
    // protection to.
    TakeProtectionGift(false);
    WaitFor<PanelCreateTeam>();
    ExpectCleanEnd();
    // The reason is logged once, and the gift stays unmarked, so the announcement can bring it
    // again.
    EXPECT_EQ(Logged("There is no footballer on the pitch"), 1);
    EXPECT_EQ(Logged("Unhandled error"), 0) << "a gift that cannot be given is one of the outcomes expected";
    EXPECT_TRUE(Marked().empty());
    // The pitch can be filled as ever.
    ViewPlayer* empty = EmptyCard();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEnabled());
    EXPECT_TRUE(PanelCreateTeam::Instance()->FormationPanel().CoachView()->isEnabled());
    // The card is held, so the pitch first introduces it.
    Tap(Tr("TXT_PITCH_PROTECTION_PLAY"));
    WaitUntilGone<ProtectionReveal>();
    Tap(empty);
    WaitFor<PanelPlayerSelection>();
}

TEST_F(GiftSequences, AProtectionCardLostOnTheWayEndsTheGiftUnmarked)
{
    TakeProtectionGift();
    Step("TUTORIAL_PANEL_CREATE_TEAM_FORMATION");
    // The list is emptied after the gift has reached the pitch, so the loss is found when the
    // footballer is tapped and not at the start.
    JokerService::Instance()->UpdateJokerList({});
    Tap(FilledCard());
    ExpectCleanEnd();
    EXPECT_EQ(Logged("Player does not have protection card"), 1);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(GiftSequences, ARestartOrASignOutInTheMiddleLeavesNoOverlay)
{
    TakeProtectionGift();
    Step("TUTORIAL_PANEL_CREATE_TEAM_FORMATION");
    // The restart falls on the step where the pitch waits for a choice, with its overlay up.
    Restart();
    EXPECT_FALSE(Mask());
    EXPECT_TRUE(Marked().empty());

    // The queue goes on, and taps reach the screens.
    server.Announce({0});
    RunQueue();
    Next<DialogPublicNotice>();
    CloseByCross();

    // A session takes one list of announcements.
    Restart();
    Announce(ProtectionGift);
    Step("TUTORIAL_DIALOG_PROTECTION");
    // This sign-out is not awaited; the wait below watches the overlay and the dialog go instead.
    SignOut();
    Expect([this] { return !Mask() && !Find<ProtectionRewardDialog>(); }, "the end of the gift");
    EXPECT_EQ(Marked().size(), 1u) << "the notice alone";
}

TEST_F(GiftSequences, TheForcedNotificationEndsAGiftUnmarkedWhereverItStands)
{
    // Once while the next step opens its screen and overlay, and once over its overlay.
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "shown");
        TakeProtectionGift();
        if (!opening)
            Step("TUTORIAL_PANEL_CREATE_TEAM_FORMATION");
        server.ForceNotice(PopupType::Force);
        WaitFor<DialogPublicForceNotification>();
        ExpectCleanEnd();
        CloseByCross();
        // No step of the gift wakes later over the screen.
        Advance(3s);
        EXPECT_FALSE(Mask());
        EXPECT_TRUE(Marked().empty());
        // TakeProtectionGift launches the app itself, so each pass has to end with a quit.
        Quit();
    }
}

TEST_F(GiftSequences, ALegendGiftWhoseItemOrOverlayGoesFailsUnmarked)
{
    // Bought before the launch, so that the player signs in as a legend, to whom this gift
    // belongs. The purchase is on the server and serves both passes.
    ASSERT_TRUE(server.Purchase(server.DemoPlayer().id, "kestrova.legend_weekly"));
    for (const bool itemGoes : {true, false}) {
        SCOPED_TRACE(itemGoes ? "the item goes" : "the overlay goes");
        LaunchSignedIn();
        // The gift touches the store's tutorial flag while it runs. The value from before is kept
        // because the end must restore it, whatever it was.
        const bool storeTutorial = TutorialFlags::Instance()->IsPanelStoreTutorial();
        TakeLegendGift();
        // The store's step turns the price while its overlay fades in; neither waits for a tap.
        Expect([this] { return Mask() && Mask()->Step().text == "TUTORIAL_LEGEND_REWARD_STORE"; }, "the free offer");
        // One pass takes away the item whose price is being turned, the other the overlay above
        // it. Either loss has to end the gift as a failure, without the success popup.
        if (itemGoes)
            Destroy(FindAll<LegendStoreItem>().value(0));
        else
            Mask()->Destroy();
        ExpectCleanEnd();
        EXPECT_FALSE(Find<DialogOkay>()) << "no success popup";
        EXPECT_TRUE(Marked().empty());
        // While the gift runs the player does not read as a legend, so this shows that the status
        // was put back on the failing path too.
        EXPECT_TRUE(LegendStatus::Instance()->IsLegend());
        EXPECT_EQ(TutorialFlags::Instance()->IsPanelStoreTutorial(), storeTutorial);
        Quit();
    }
}

TEST_F(GiftSequences, ALegendIsWalkedThroughTheMembershipAndKeepsTheJokers)
{
    const devserver::Player demo = server.DemoPlayer();
    ASSERT_TRUE(server.Purchase(demo.id, "kestrova.legend_weekly"));
    LaunchSignedIn();
    ASSERT_TRUE(LegendStatus::Instance()->IsLegend());
    const bool storeTutorial = TutorialFlags::Instance()->IsPanelStoreTutorial();
    // Compared at the end: the jokers that the player holds must be the same after the walk.
    const JokerList owned = JokerService::Instance()->GetHasJokerList();
    Announce(LegendGift);

    auto* gift = WaitFor<LegendRewardDialog>();
    Step("TUTORIAL_DIALOG_PROTECTION");
    EXPECT_FALSE(LegendStatus::Instance()->IsLegend()) << "the store offers the membership meanwhile";
    Expect([gift] { return gift->Revealed(); }, "the gift");
    Tap(gift->OkButtonObject());

    // The store's first step passes by itself, so the test waits for the second one, which does
    // take a tap.
    TutorialMask* free = Step("TUTORIAL_LEGEND_REWARD_STORE_SECOND");
    auto* legend = FindAll<LegendStoreItem>().value(0);
    ASSERT_TRUE(legend);
    // The membership is shown as free for the length of this step. The tap on the buy button must
    // bring the normal price back at once.
    EXPECT_EQ(legend->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_FREE"));
    Shot("legend-free", 1500ms);
    Tap(legend->ButtonBuy());
    EXPECT_NE(legend->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_FREE"));

    Step("TUTORIAL_LEGEND_REWARD_SUCCESS_POPUP");
    EXPECT_TRUE(QPointer(free).isNull());
    auto* success = Find<DialogOkay>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->BtnText(), Tr("TXT_PANEL_STORE_PURCHASE_SUCCESS_BTN_TITLE"));
    Shot("legend-success", 1500ms);
    Tap(success->BtnOk());
    // The status returns when the success popup is closed, before the pitch's steps begin.
    EXPECT_TRUE(LegendStatus::Instance()->IsLegend());

    Step("TUTORIAL_LEGEND_REWARD_SECOND_SQUAD");
    Shot("legend-second-squad", 1500ms);
    // Both of the last steps lie on the squad screen: first the button of the second squad, then
    // the automatic fill, whose tap ends the gift.
    Tap(PanelCreateTeam::Instance()->GetNavbarTopCreateTeam().GetObjectSecondSquad());
    Step("TUTORIAL_LEGEND_REWARD_AUTOFILL");
    Shot("legend-autofill", 1500ms);
    Tap(PanelCreateTeam::Instance()->BottomNavBar().BtnAutoFormationComplete());

    ExpectCleanEnd();
    EXPECT_EQ(Marked().size(), 1u);
    EXPECT_EQ(JokerService::Instance()->GetHasJokerList(), owned);
    EXPECT_EQ(TutorialFlags::Instance()->IsPanelStoreTutorial(), storeTutorial);
    EXPECT_TRUE(LegendStatus::Instance()->IsLegend());
}

TEST_F(GiftSequences, ALegendGiftStoppedByARestartGivesTheLegendStateBack)
{
    ASSERT_TRUE(server.Purchase(server.DemoPlayer().id, "kestrova.legend_weekly"));
    LaunchSignedIn();
    const bool storeTutorial = TutorialFlags::Instance()->IsPanelStoreTutorial();
    TakeLegendGift();
    // At this step the legend status is overridden and the price reads as free, so the restart has
    // the most to undo.
    Step("TUTORIAL_LEGEND_REWARD_STORE_SECOND");
    Restart();
    EXPECT_FALSE(Mask());
    EXPECT_TRUE(LegendStatus::Instance()->IsLegend());
    EXPECT_EQ(TutorialFlags::Instance()->IsPanelStoreTutorial(), storeTutorial);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(GiftSequences, ASignOutInTheMiddleOfTheLegendGiftLeavesNothingBehind)
{
    ASSERT_TRUE(server.Purchase(server.DemoPlayer().id, "kestrova.legend_weekly"));
    LaunchSignedIn();
    Announce(LegendGift);
    auto* gift = WaitFor<LegendRewardDialog>();
    Expect([gift] { return gift->Revealed(); }, "the gift");
    Tap(gift->OkButtonObject());
    Step("TUTORIAL_LEGEND_REWARD_STORE_SECOND");
    ASSERT_FALSE(LegendStatus::Instance()->IsLegend()) << "the store offers the membership meanwhile";

    Await(SignOut());
    // Two seconds leave time for a step that was still waiting to wake up and put an overlay on
    // the signed-out app.
    Advance(2s);
    EXPECT_FALSE(Mask());
    EXPECT_FALSE(Find<LegendRewardDialog>());
    EXPECT_FALSE(Find<PanelStore>());
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
    // A disabled canvas would leave the next screens without taps.
    EXPECT_TRUE(Stage::Instance()->Canvas()->isEnabled());
    EXPECT_TRUE(Marked().empty());
    // The override is off: a legend who signs in next reads as one.
    LegendStatus::Instance()->SetLegendState(LegendState::WorldClass);
    EXPECT_TRUE(LegendStatus::Instance()->IsLegend());
}

TEST_F(GiftSequences, AForcedNoticeInTheMiddleOfTheLegendGiftStopsItUngivenAndPutsTheStoreRight)
{
    ASSERT_TRUE(server.Purchase(server.DemoPlayer().id, "kestrova.legend_weekly"));
    LaunchSignedIn();
    // Set to false so that the check below means something. Had the flag been true from the start,
    // it would read true whether or not the notice finished the tutorials.
    TutorialFlags::Instance()->SetIsPanelStoreTutorial(false);
    Announce(LegendGift);
    auto* gift = WaitFor<LegendRewardDialog>();
    Expect([gift] { return gift->Revealed(); }, "the gift");
    Tap(gift->OkButtonObject());
    Step("TUTORIAL_LEGEND_REWARD_STORE_SECOND");
    auto* legend = FindAll<LegendStoreItem>().value(0);
    ASSERT_TRUE(legend);
    ASSERT_EQ(legend->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_FREE"));

    server.ForceNotice(PopupType::Generic);
    WaitFor<DialogPublicForceNotification>();
    Advance(1s);
    // The gift's own clean-up and the notice both act on the store's flag. The gift would restore
    // false, but the notice finishes every tutorial, and its true must be what remains.
    EXPECT_FALSE(Mask());
    EXPECT_TRUE(LegendStatus::Instance()->IsLegend());
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelStoreTutorial()) << "the notice has finished every tutorial";
    EXPECT_NE(legend->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_FREE")) << "the membership is sold again";
    EXPECT_TRUE(Marked().empty()) << "the gift comes again";
}

} // namespace kestrova
