/*
 * Checks the squad screen from opening to leaving: editing, saving, switching squads, the offers
 * made on opening, and what is kept between visits. The tests compare three states: the edited
 * squad, the squads the service holds as saved, and what the development server was asked or told.
 * Panels that an offer would open are replaced by small functions that only note the call. Several
 * tests close and open the screen or restart the game, since much of what they check shows only on
 * the next visit.
 */
#include "foundation/formatting/Formatting.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FootballerFilter.h"
#include "game/squad/JokerService.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "screens/daily/ChoiceButton.h"
#include "screens/squad/SquadScreenRig.h"
#include "screens/squad/dialogs/DialogCreateTeamExitWithoutSaving.h"
#include "screens/store/PanelStore.h"
#include "screens/store/items/PackStoreItems.h"
#include "screens/store/question/PanelQuestionFreeJoker.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"

#include <QQuickWindow>

namespace kestrova {

class SquadScreenTest : public SquadScreenRig
{
protected:
    using Question = DialogCreateTeamExitWithoutSaving;

    int MarkedSquad() { return Screen().GetNavbarTopCreateTeam().SquadIndex(); }

    /// Opens the squad screen and leaves it: whether it offered the first joker.
    bool OffersTheFirstJoker()
    {
        Open();
        // The offer may come a little after the screen has opened, so a second passes before its
        // absence counts as a no.
        Advance(1s);
        Settle();
        bool shown = false;
        // Other dialogs of this type may be open as well, so the title decides, and one match
        // among them is enough.
        for (DialogOkay* dialog : FindAll<DialogOkay>())
            shown |= dialog->Title() == Tr("TXT_DIALOG_FIRST_JOKER_TITLE");
        if (shown)
            Snap("squad-first-joker");
        // Whatever came up is closed, offer or not, so that the screen can be left and the next
        // call starts from the same place.
        for (Dialog* dialog : FindAll<Dialog>())
            dialog->DeActivate();
        Settle();
        LeaveScreen(PanelTypes::CreateTeam);
        return shown;
    }

    /// Spends the week's free joker on a wrong answer, which wins nothing, and goes back home.
    void MissTheFreeJoker()
    {
        Await(PanelService::OpenPanel(PanelTypes::FreeJoker));
        WaitFor<PanelStore>();
        Settle();
        Tap(Require(Find<FreeJokerStoreItem>(), "The free joker").ButtonBuy());
        WaitFor<PanelQuestionFreeJoker>();
        Settle();
        const auto answers = FindAll<ViewBtnAnswer>();
        // The answer buttons know which of them is right, so the first wrong one can be picked
        // whatever the question. Were there none, Require would stop the test with its message.
        const auto wrong = std::ranges::find_if(answers, [](ViewBtnAnswer* answer) { return !answer->IsTrue(); });
        Tap(Require(wrong != answers.end() ? *wrong : nullptr, "A wrong answer").ButtonOf());
        WaitFor<DialogYesNo>(); // the offer of an advert, after the server's right answer
        for (Dialog* dialog : FindAll<Dialog>())
            dialog->DeActivate();
        LeaveScreen(PanelTypes::QuestionFreeJoker);
        LeaveScreen(PanelTypes::FreeJoker);
    }
};

TEST_F(SquadScreenTest, CompletesChangesAndClearsTheSquad)
{
    SignInAndOpen(Empty);
    TutorialFlags::Instance()->SetSuggestionPopupSeen(true);
    // With nobody in the squad the remainder equals the total, so this one text serves for both
    // here and again after the squad is cleared.
    const QString total = FormatPrice(BudgetService::Instance()->GetMaxBudget());
    EXPECT_EQ(TextOf("txtTotalBudget"), total);
    EXPECT_EQ(TextOf("txtRemainderBudget"), total);
    Snap("empty");

    TapField("btnAutoFormationComplete");
    Expect([] { return Edited().Players.size() >= 11; }, "a full squad");
    // The shown remainder is compared with one worked out afresh from the edited squad, as the
    // assistant's choice of footballers is not fixed here.
    EXPECT_EQ(TextOf("txtRemainderBudget"), FormatPrice(BudgetService::CalculatorRemainingBudget(Edited())));
    Snap("full");
    // Only the height changes; the width stays as it is, so the two screenshots differ in aspect
    // ratio alone.
    for (const auto& [name, height] : {std::pair("16-9", 960), std::pair("21-9", 1260)}) {
        Stage::Instance()->Window()->resize(WindowSize.width(), height);
        Snap(name);
    }

    TapField("ddGetFormations");
    Snap("formations");
    Tap("3-5-2");
    Expect([] { return Edited().Formation() == FormationType::F352; }, "the formation");
    // Looks inside the dropdown's own field, so the same name elsewhere on the screen does not
    // count.
    EXPECT_TRUE(Shows("3-5-2", Field("ddGetFormations")));

    TapField("btnClearFormation");
    Snap("clear");
    Tap(WaitFor<DialogYesNo>()->BtnYes());
    EXPECT_TRUE(Edited().Players.empty());
    EXPECT_EQ(TextOf("txtRemainderBudget"), total);
}

TEST_F(SquadScreenTest, BackAsksAboutEditsAndLeavingRestoresSquadAndBudget)
{
    SignInAndOpen(Saved);
    // A copy, since Edited refers to the squad that the next steps change.
    const SquadData saved = Edited();
    const QString remainder = TextOf("txtRemainderBudget");
    RemoveSubstitute();
    EXPECT_NE(TextOf("txtRemainderBudget"), remainder);

    TapField("btnBack");
    Snap("unsaved");
    TapField("btnCancel");
    WaitUntilGone<Question>();
    EXPECT_TRUE(Screen().HasUnsavedEdits());

    TapField("btnBack");
    TapField("btnWithoutSaving");
    WaitUntilGone<PanelCreateTeam>();
    Open();
    EXPECT_EQ(Edited(), saved);
    EXPECT_EQ(TextOf("txtRemainderBudget"), remainder);

    // Leaving without saving must have cleared the edits, so this time the way back asks nothing.
    TapField("btnBack");
    WaitUntilGone<PanelCreateTeam>();
    EXPECT_FALSE(Find<Question>());
}

TEST_F(SquadScreenTest, SavingFromTheQuestionLeavesWithTheNewSquad)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    TapField("btnBack");
    // Answers the question with its own save button, which both saves and leaves; the test never
    // goes back to the screen by itself.
    Save("btnSave");
    WaitUntilGone<PanelCreateTeam>();
    EXPECT_EQ(server.Count(Opcodes::SetSquad), 1);
    EXPECT_FALSE(Edited().PlayerAt(14));
    // The edited squad and the saved one agree again, so the removal is now part of squad 0.
    EXPECT_FALSE(SquadService::Instance()->CheckSquadDifference(0));
    ConfirmPoints(); // the popups outlive the screen
}

TEST_F(SquadScreenTest, SwitchesSquadsAndMarksTheEditedOne)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    TapField("switchSquadBtn");
    TapField("btnCancel");
    WaitUntilGone<Question>();
    // Cancelling the question also cancels the switch, and the mark stays on the first squad.
    EXPECT_EQ(MarkedSquad(), 0);

    TapField("switchSquadBtn");
    TapField("btnWithoutSaving");
    EXPECT_EQ(Edited().SquadIndex, 1);
    // The removed substitute is still in the saved squad: switching without saving dropped the
    // edit. The second squad is empty, so its remainder equals its total.
    EXPECT_TRUE(SquadService::Instance()->GetSquad(0).PlayerAt(14));
    EXPECT_EQ(TextOf("txtRemainderBudget"), TextOf("txtTotalBudget"));

    Screen().DeActivate();
    WaitUntilGone<PanelCreateTeam>();
    Settle();
    Open();
    // The choice of squad outlives the screen, which opens on the second squad again.
    EXPECT_EQ(MarkedSquad(), 1);
}

TEST_F(SquadScreenTest, SellsTheSecondSquadToOneWithoutIt)
{
    LaunchSignedIn(server.NewPlayer());
    Open();
    Snap("newcomer");
    bool isOffered = false;
    // Either panel may carry the offer, so both are replaced and a call to one of them is enough.
    for (const PanelTypes offer : {PanelTypes::SpecialOffer, PanelTypes::ScrollStore})
        PanelService::ProviderOf(offer).openWithData = [&](const PanelData&) {
            isOffered = true;
            return Completed(QPointer<MyUI>());
        };
    TapField("secondSquadBtn");
    Expect([&] { return isOffered; }, "the offer");
    EXPECT_EQ(Edited().SquadIndex, 0);
}

TEST_F(SquadScreenTest, AsksTheServerBeforeItOffersSuggestionsOnce)
{
    SignIn(Empty);
    int offers = 0;
    PanelService::ProviderOf(PanelTypes::SuggestionPlayer).openWithData = [&](const PanelData&) {
        ++offers;
        return Completed(QPointer<MyUI>());
    };
    // The numbers are the offers counted after each visit. On the first the server has not agreed,
    // so 0. The override at the end of that round lets the second visit offer, so 1. The third
    // stays at 1, although the server would still agree.
    for (const int expected : {0, 1, 1}) {
        Open();
        Advance(1s);
        EXPECT_EQ(offers, expected);
        TapField("btnBack");
        WaitUntilGone<PanelCreateTeam>();
        Settle();
        server.Override<Opcodes::OpenPanel>(true);
    }
}

// The first joker is offered to one who has had none: not after a purchase, nor after a restart or in a later week
// to one who has had a joker, though the week's free one is not taken.
TEST_F(SquadScreenTest, OffersTheFirstJokerOnlyToOneWhoHasHadNone)
{
    const devserver::Player player = server.NewPlayer();
    server.SetTutorials(player.id, {"Main"});
    LaunchSignedIn(player);
    EXPECT_TRUE(OffersTheFirstJoker()) << "to a newcomer";
    // This joker is known to the client only. The same one is granted on the server below, because
    // a restart fetches the player's jokers anew.
    JokerService::Instance()->AddJoker(JokerRewardTypes::SecondCaptain);
    EXPECT_FALSE(OffersTheFirstJoker()) << "after a purchase";
    server.GrantJoker(player.id, JokerRewardTypes::SecondCaptain);
    Restart();
    EXPECT_FALSE(OffersTheFirstJoker()) << "after a restart";
    server.EndWeek();
    Restart();
    // The list of held jokers is empty in the new week, so the missing offer cannot be explained
    // by a joker still in hand.
    EXPECT_TRUE(JokerService::Instance()->GetHasJokerList().empty());
    EXPECT_FALSE(OffersTheFirstJoker()) << "in the next week";
}

// One who has spent a week's free joker, though on a wrong answer that won no joker, is past the first one when the
// next week comes: whether it comes while the game runs or before a restart.
TEST_F(SquadScreenTest, AWeekThatEndsInTheRunOffersNoFirstJokerToOneWhoTookTheFreeOne)
{
    const devserver::Player player = server.NewPlayer();
    server.SetTutorials(player.id, {"Main", "PanelStore"});
    LaunchSignedIn(player);
    MissTheFreeJoker();
    // Both must hold for the test to mean anything: the free joker is spent and no joker was won.
    // Otherwise a held joker could be what stops the offer.
    ASSERT_TRUE(UserJokers::Instance()->DataJokerUsages()->IsFreeUsed);
    ASSERT_TRUE(JokerService::Instance()->GetHasJokerList().empty());
    EXPECT_FALSE(OffersTheFirstJoker()) << "in the week of the free joker";
    server.EndWeek();
    // Waits until the running client has taken in the new week. Opening the screen sooner would
    // only repeat the check above.
    Expect([] { return !UserJokers::Instance()->DataJokerUsages()->IsFreeUsed; }, "the new week's free joker");
    EXPECT_FALSE(OffersTheFirstJoker()) << "in the next week, in the same run";
    Restart();
    EXPECT_FALSE(OffersTheFirstJoker()) << "in the next week, after a restart";
}

TEST_F(SquadScreenTest, TheAdvertButtonComesBackWhenItsDialogCloses)
{
    SignInAndOpen(Empty);
    auto* watch = qobject_cast<Button*>(Field("btnWatchWin"));
    const QString title = TextOf("txtWatchWinTitle");
    Tap(watch);
    EXPECT_FALSE(watch->Interactable());
    // Closed without watching an advert, so the button has to come back on the closing alone, with
    // its title unchanged.
    WaitFor<DialogWatchAndWin>()->DeActivate();
    Expect([&] { return watch->Interactable(); }, "the button");
    EXPECT_EQ(TextOf("txtWatchWinTitle"), title);
}

TEST_F(SquadScreenTest, KeepsTheListFilterWithoutItsSearchText)
{
    SignInAndOpen(Empty);
    SendDataGetPlayerListParams filter{.page = 3,
                                       .sortBy = "form",
                                       .order = 0,
                                       .searchByFullName = "Er",
                                       .filterByTeamIds = std::vector{Guid::FromName("club")},
                                       .showInjured = false};
    FootballerFilter::SendingData() = filter;
    TapField("btnBack");
    WaitUntilGone<PanelCreateTeam>();
    // The filter has to come from storage after this, as the client starts again.
    Relaunch();
    WaitUntilSignedIn();
    Open();
    // Page and search text start afresh: page 3 becomes 1 and "Er" becomes empty. Sorting, teams
    // and the choice about injured footballers must come back as they were set.
    filter.page = 1;
    filter.searchByFullName = "";
    EXPECT_EQ(FootballerFilter::SendingData(), filter);

    // Spoils the stored filter of this user. Restore must then fall back to the default filter on
    // page 1 and not fail or keep the values in use.
    LocalPrefs::Set("SavedFilter" + UserIdentity::Instance()->UserId().ToString(), QString("{broken"));
    FootballerFilter::Restore();
    EXPECT_EQ(FootballerFilter::SendingData(), SendDataGetPlayerListParams{.page = 1});
}

TEST_F(SquadScreenTest, SaysSoWhenTheSquadsCannotBeFetchedAndTriesAgain)
{
    SignIn(Saved);
    // Without this the squads fetched at sign-in would still be there, and opening the screen
    // would have no need to ask the server.
    SquadService::Instance()->Dispose();
    server.Fail(Opcodes::GetSquad, EnumNumber(SetSquadErrorCodes::SquadIsNotValid));
    // The failure shows twice: the opening ends in an error for its caller, and the player gets a
    // dialog.
    EXPECT_THROW(Open(), Error);
    Tap(WaitFor<DialogOkay>()->BtnOk());

    server.RestoreAll();
    Open();
    EXPECT_TRUE(Pitch().CardAt(0)->Filled());
}

TEST_F(SquadScreenTest, ASettledScreenDrawsNothing)
{
    SignInAndOpen(Saved);
    // Goes to the neighbouring week and back, so that the stillness is measured after the screen
    // has moved and not only after a fresh opening. The two seconds before the count let the last
    // movement run out.
    TapField("leftButton");
    Settle();
    TapField("rightButton");
    Advance(2s);
    EXPECT_LE(FramesDrawnIn(2s), 1); // the countdown may turn
}

} // namespace kestrova
