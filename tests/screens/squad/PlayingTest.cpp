// The pitch, the store and the adverts as they work together on the squad screen.

#include "devserver/Ids.h"
#include "devserver/World.h"
#include "foundation/formatting/Formatting.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/pitch/drag/ViewPlayerDragService.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/popups/partners/DialogLegendPartnerShip.h"
#include "screens/popups/partners/DialogSquadSavedRedirection.h"
#include "screens/squad/SquadScreenRig.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerInfo.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerProducts.h"
#include "screens/squad/weeks/InnerPanelWeeklyPoint.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/items/StandardJokerItem.h"
#include "session/GameManager.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

// The saved squad is a 4-4-2: slots 1 to 4 and 12 hold defenders, 5 to 8 and 13 midfielders.
class Playing : public SquadScreenRig
{
protected:
    static Guid IdAt(int slot) { return Pitch().CardAt(slot)->Member().Id; }

    // Both cards are looked up before the drag begins. The release point lies Lift below the
    // centre of the target card, not on the centre itself, so a drop aimed without that offset
    // would end too high by the same amount.
    void DragCard(int from, int to)
    {
        Drag(CentreOf(Pitch().CardAt(from)), CentreOf(Pitch().CardAt(to)) + QPointF(0, ViewPlayerDragService::Lift));
    }

    // Picks the formation by its visible name, such as "4-3-3". Nothing is awaited by condition
    // afterwards: the second is there for the cards to take their new places before a caller looks
    // at them.
    void ChooseFormation(const QString& name)
    {
        TapField("ddGetFormations");
        Tap(name);
        Advance(1s);
    }

    // Fits only buttons that close the popup, because the wait at the end needs it gone before the
    // next card is tapped. A button whose target is checked while it is open, such as the profile,
    // is tapped by hand in the tests.
    void TapInPopup(int slot, const char* button)
    {
        Tap(Pitch().CardAt(slot));
        TapField(button);
        WaitUntilGone<DialogPlayerDetails>();
    }

    // The dialog can be on screen before its product is known, so the tap waits for HasProduct. It
    // is used both for a joker the test asks for and for one the game suggests after a save.
    void TapBuyInJokerInfo()
    {
        auto* info = WaitFor<DialogCreateTeamJokerInfo>();
        Expect([&] { return info->HasProduct(); }, "the buy button");
        Tap(info->BtnOk());
    }

    // Looks for btnNo inside the information dialog only, then waits for every kind of Dialog to
    // go, so that the next tap or drag reaches the pitch.
    void ConfirmPurchase()
    {
        Tap(Field("btnNo", WaitFor<DialogStandardInfo>()));
        WaitUntilGone<Dialog>();
        Settle();
    }

    // The demo player already holds the second captain, so a test that buys that joker needs a new
    // player. His squad is on the server before he signs in, which lets the screen open with it
    // filled.
    void OpenAsNewcomer()
    {
        const devserver::Player player = server.NewPlayer();
        server.SaveSquad(player.id);
        LaunchSignedIn(player);
        Open();
    }
};

TEST_F(Playing, AnAdvertRaisesTheBudgetAndKeepsTheEdits)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    // Both figures are read after the substitute is out, so that the advert is the only thing left
    // that can change them.
    const qint64 total = BudgetService::Instance()->GetMaxBudget();
    const qint64 remainder = BudgetService::Instance()->GetVirtualRemainingBudget(0);

    TapField("btnWatchWin");
    Snap("watch-offer");
    TapField("btnWatchAd");
    WaitFor<TestAdvert>();
    // The advert is left to run its whole length and 100 ms more before its close button is
    // tapped.
    Advance(TestAdvert::Length + 100ms);
    TapField("btnCloseAdvert");
    Tap(Field("btnClose", WaitFor<DialogWatchAndWinView>()));
    WaitUntilGone<DialogWatchAndWin>();

    Snap("watched");
    // The reward raises the total and the remainder alike: a remainder of 1'200'000 before the
    // advert has to read 1'700'000 after it.
    EXPECT_EQ(TextOf("txtTotalBudget"), FormatPrice(total + 500'000));
    EXPECT_EQ(TextOf("txtRemainderBudget"), FormatPrice(remainder + 500'000));
    EXPECT_TRUE(Screen().HasUnsavedEdits());
    EXPECT_TRUE(qobject_cast<Button*>(Field("btnWatchWin"))->Interactable());
}

TEST_F(Playing, AJokerFromTheRowOpensTheGoldenPlace)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    Tap(Tr("TXT_PITCH_JOKER_GOLDEN_SUBSTITUTE"));
    WaitFor<DialogCreateTeamJokerProducts>();
    Snap("jokers-with-edits");
    EXPECT_TRUE(Shows(Tr("TXT_CREATE_TEAM_SAVE_BEFORE_BUYING")));
    // The demo player's own joker, the second captain, is the one item that may show as purchased;
    // the others must still be for sale.
    for (StandardJokerItem* item : FindAll<StandardJokerItem>())
        EXPECT_EQ(item->Purchased(), item->Id() == "kestrova.second_captain");

    // Relies on the order in which FindAll returns the items: the third has to be the joker that
    // opens the golden place, or the drag below has nowhere to go.
    Tap(FindAll<StandardJokerItem>().at(2)->ButtonBuy());
    WaitFor<DialogStandardInfo>();
    Snap("joker-bought");
    ConfirmPurchase();

    // Read before the drag, since slot 13 need not hold him any more once he has been moved.
    const Guid midfielder = IdAt(13);
    DragCard(13, Slots::GoldenSubstitute);
    EXPECT_EQ(IdAt(Slots::GoldenSubstitute), midfielder);
    Snap("golden");
    Save();
    ConfirmPoints();
    // Asks for the saved squad, not the edited one, so it holds only if the golden place went
    // through the save.
    EXPECT_TRUE(SquadService::Instance()->GetSquad(0).PlayerAt(Slots::GoldenSubstitute));
}

TEST_F(Playing, AProtectionCardFromThePopupIsRevealedOnThisWeekOnly)
{
    SignInAndOpen(Saved);
    TapInPopup(5, "btnProtection");
    TapBuyInJokerInfo();
    ConfirmPurchase();
    WaitFor<ProtectionReveal>();
    Snap("protection");

    // Moving to the neighbouring week must take the reveal away. The screen is then closed
    // completely and opened anew, to see that the card bought earlier is still offered for playing
    // on the pitch.
    TapField("leftButton");
    WaitUntilGone<ProtectionReveal>();
    TapField("btnBack");
    WaitUntilGone<PanelCreateTeam>();
    Settle();
    Open();
    Tap(Tr("TXT_PITCH_PROTECTION_PLAY"));
    WaitUntilGone<ProtectionReveal>();
    Snap("protected");
    EXPECT_TRUE(PanelFormation::IsProtectionAnimationPlayed());
}

TEST_F(Playing, AJokerThatWaitsForTheSaveIsNotBoughtAgainAfterItsSuggestion)
{
    OpenAsNewcomer();
    server.Override<Opcodes::CustomPopup>(DataCustomPopupPartnerShip());
    // With the golden place open and nobody at risk, the second captain is what is suggested.
    JokerList held{JokerRewardTypes::GoldenSubstitute};
    // A copy, because Edited gives a const reference to the squad in use. The changes below count
    // only from SetVirtualSquad on.
    SquadData squad = Edited();
    squad.WeeklyJokers = held;
    for (auto& player : squad.Players)
        player.IsGotYellowCardLastWeek = false;
    SquadService::Instance()->SetVirtualSquad(squad);
    RemoveSubstitute();
    TapInPopup(5, "btnSetSecondCaptain");
    TapBuyInJokerInfo();
    // This is the save button of the question about unsaved edits, which comes up because the
    // substitute was removed before the purchase.
    Save("btnSave");
    ConfirmPoints();

    // The suggestion after the save uses the same dialog, so buy is tapped a second time while the
    // first purchase has been waiting for that save.
    TapBuyInJokerInfo();
    // Gives a second purchase time to show itself before the requests are counted. Two taps on buy
    // must end in one request and one joker.
    Advance(3s);
    Settle();
    EXPECT_TRUE(JokerService::Instance()->HasJoker(JokerRewardTypes::SecondCaptain));
    EXPECT_EQ(server.WebRequests("/purchase").size(), 1);
}

TEST_F(Playing, AMisplacedFootballerHoldsUpTheSaveUntilHeIsMoved)
{
    SignInAndOpen(Saved);
    const Guid starter = IdAt(2);
    DragCard(2, 12);
    EXPECT_EQ(IdAt(12), starter);

    // Slot 8 goes from the midfield to the attack.
    ChooseFormation("4-3-3");
    EXPECT_EQ(Pitch().CardAt(8)->CurrentLook(), SquadMember::Warning);
    Snap("misplaced");
    Save();
    WithText(Tr("PlayerPositionProblems"));
    Tap(WaitFor<DialogOkay>()->BtnOk());
    WaitUntilGone<Dialog>();
    // The squad is refused on the client: the dialog comes up and no SetSquad reaches the server.
    EXPECT_EQ(server.Count(Opcodes::SetSquad), 0);

    // The order matters. Slot 13 is emptied first, the misplaced midfielder goes there from 8, and
    // the footballer from 14 then takes slot 8. The captaincy goes to slot 0, which none of the
    // moves touched.
    RemoveSubstitute(13);
    DragCard(8, 13);
    DragCard(14, 8);
    TapInPopup(0, "btnSetCaptain");
    Save();
    ConfirmPoints();
    EXPECT_EQ(SquadService::Instance()->GetSquad(0).Formation(), FormationType::F433);
    EXPECT_FALSE(Screen().HasUnsavedEdits());
}

TEST_F(Playing, ThePopupNamesCaptainsAndLeadsToTheListAndTheDetails)
{
    SignInAndOpen(Saved);
    TapInPopup(2, "btnSetCaptain");
    TapInPopup(6, "btnSetSecondCaptain");
    EXPECT_EQ(Pitch().CardAt(2)->CurrentArmband(), ViewPlayer::Captain);
    EXPECT_EQ(Pitch().CardAt(6)->CurrentArmband(), ViewPlayer::SecondCaptain);

    // Opened by hand and not through TapInPopup, as the popup has to stay up for the screenshot.
    Tap(Pitch().CardAt(6));
    Snap("popup");
    TapField("btnGetPlayerProfilePanel");
    EXPECT_EQ(WaitFor<PanelPlayerDetails>()->SquadMemberData()->Id, IdAt(6));
    Find<PanelPlayerDetails>()->DeActivate();
    WaitUntilGone<PanelPlayerDetails>();
    Settle();

    Tap(Pitch().CoachView());
    TapField("btnPlayerChange");
    WaitFor<PanelPlayerSelection>();
    Settle();
    // One request for the coach list shows that the change button on the coach's card leads to
    // coaches and not to footballers.
    EXPECT_EQ(server.Count(Opcodes::GetCoachList), 1);
}

TEST_F(Playing, ThePartnersPopupsFollowTheAssistantAndTheSave)
{
    // Granted before the sign-in, so that the client learns of the assistant together with the
    // rest of the player's state.
    server.GrantJoker(server.DemoPlayer().id, JokerRewardTypes::AssistantAutoFill);
    SignInAndOpen(Saved);
    server.SetPopups(true);
    TutorialFlags::Instance()->SetSuggestionPopupSeen(true);
    TapField("btnAutoFormationComplete");
    Tap(Field("btnOk", WaitFor<DialogLegendPartnerShip>()));
    WaitUntilGone<Dialog>();

    // The partner's league is offered to a player who is not in it yet.
    std::erase(server.State().leagues.Find(devserver::IdOf(devserver::IdKind::League, 1))->members,
               server.DemoPlayer().id);
    Save();
    ConfirmPoints();
    auto* league = WaitFor<DialogSquadSavedRedirection>();
    Snap("league");
    // Saving stays off while the popups that follow a save are up. It has to come back after the
    // player has followed the offer to the league and returned.
    EXPECT_FALSE(CanSave());
    Tap(Field("btnOk", league));
    LeaveScreen(PanelTypes::LeagueDetail);
    EXPECT_TRUE(CanSave());
}

TEST_F(Playing, ASaveThatIsNeverAnsweredEndsInTheNoConnectionDialogAndItsRestart)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    server.Silence(Opcodes::SetSquad);
    // TapSave and not Save, because Save also waits for the answers and this one never comes.
    TapSave();
    Expect([this] { return server.Count(Opcodes::SetSquad) == 1; }, "the save");
    // After 8 seconds the screen is still busy and says nothing; 3 more seconds, about 11 in all,
    // are enough for the connection to count as lost.
    Advance(8s);
    EXPECT_TRUE(IsBusy());
    EXPECT_FALSE(Find<DialogOkay>());

    Advance(3s);
    EXPECT_FALSE(ServerManager::Instance()->ConnectionState());
    auto* dialog = WaitFor<DialogOkay>();
    EXPECT_EQ(dialog->Type(), DialogOkayType::NoConnection);
    Snap("save-unanswered");

    server.RestoreAll();
    // The wait is set up before the tap, so that a restart raised during the tap is not missed.
    const Task<> restart = NextRaise(&owner, GameManager::GameRestartAction);
    Tap(dialog->BtnOk());
    Await(restart);
    WaitUntilSignedIn(); // with the overlay gone
    EXPECT_FALSE(Find<DialogOkay>());
    // Still the one request from before: the restart does not send the unanswered save again.
    EXPECT_EQ(server.Count(Opcodes::SetSquad), 1);
}

TEST_F(Playing, AWeekThatEndsOnScreenBecomesAPastWeek)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    server.EndWeek();
    WaitFor<InnerPanelWeeklyPoint>();
    Settle();
    Snap("week-over");
    // Slot 14 was emptied in the edit, yet its card opens a footballer's details: the past week
    // shows the saved squad. The tap also leads straight to the details, without the popup of a
    // week that can be edited.
    Tap(Pitch().CardAt(14));
    EXPECT_TRUE(WaitFor<PanelPlayerDetails>()->IsUseless());
}

} // namespace kestrova

namespace kestrova {

// A sign-out ends the session under the screen as the week ends (seed 40012): the screen has no squads to show the
// past week with, and shows nothing new.
TEST_F(Playing, AWeekThatEndsAfterTheSessionHasEndedShowsNothingNew)
{
    SignInAndOpen(Saved);
    // Drops the squads while the panel stays open, so the end of the week reaches a screen with
    // nothing behind it.
    SquadService::Instance()->Dispose();
    server.EndWeek();
    // Nothing is expected to appear, so there is no condition to wait for; ten frames give the
    // event time to be handled.
    Frames(10);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    EXPECT_FALSE(Find<InnerPanelWeeklyPoint>());
}

} // namespace kestrova
