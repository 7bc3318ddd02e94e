/*
 * Follows the dialogs around the squad screen through purchases, saves and the way to the
 * missions. A purchase made with unsaved edits is held back until the save has gone through and is
 * dropped if the save is refused. The tests count purchase requests on the development server, and
 * raise the save's completion event once more by hand to show that a step already carried out is
 * not repeated.
 */
#include "game/squad/JokerService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/squad/SquadScreenRig.h"
#include "screens/squad/dialogs/DialogCreateTeamExitWithoutSaving.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerInfo.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerProducts.h"
#include "screens/squad/dialogs/DialogWeeklyRemainingBudgetDetails.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/items/StandardJokerItem.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

class SquadDialogsTest : public SquadScreenRig
{
protected:
    // Tapping the golden place before its joker is held opens the joker's information instead of a
    // footballer's popup. With unsaved edits, the buy button leads to the question about them.
    void TapBuyGoldenSubstitute()
    {
        Tap(Pitch().CardAt(Slots::GoldenSubstitute));
        auto* info = WaitFor<DialogCreateTeamJokerInfo>();
        Expect([&] { return info->HasProduct(); }, "the buy button");
        Snap("joker-info");
        Tap(info->BtnOk());
    }

    // Lets half a second pass first, so that a request just about to leave is counted too. The
    // result covers the whole test, not only the time since the last call.
    int Purchases()
    {
        Advance(500ms);
        return static_cast<int>(server.WebRequests("/purchase").size());
    }
};

TEST_F(SquadDialogsTest, BuyingWithEditsWaitsForTheirSaveHoweverSlow)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    server.SetDelay(Opcodes::SetSquad, 1s);
    TapBuyGoldenSubstitute();
    Save("btnSave");
    EXPECT_EQ(Purchases(), 0);
    ConfirmPoints();
    Expect([] { return JokerService::Instance()->HasJoker(JokerRewardTypes::GoldenSubstitutePlus); }, "the joker");
    Settle();
    // A second completion must find no purchase waiting, so the count stays at 1.
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Raise();
    EXPECT_EQ(Purchases(), 1);
    EXPECT_FALSE(Edited().PlayerAt(14));
}

TEST_F(SquadDialogsTest, ARefusedSaveBuysNothingLater)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    // Only the first save is refused. The later one succeeds, and would set off the purchase if
    // the refusal had left it waiting.
    server.Fail(Opcodes::SetSquad, EnumNumber(SetSquadErrorCodes::NoActiveWeek), devserver::Times::Once);
    TapBuyGoldenSubstitute();
    Save("btnSave");
    Tap(WaitFor<DialogOkay>()->BtnOk());
    WaitUntilGone<Dialog>();
    Save();
    ConfirmPoints();
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(SquadDialogsTest, TheJokersRowSellsSinglesAndThePack)
{
    SignInAndOpen(Saved);
    Tap(Tr("TXT_PITCH_JOKER_STORE"));
    WaitFor<DialogCreateTeamJokerProducts>();
    Settle();
    ASSERT_EQ(FindAll<StandardJokerItem>().size(), 5);
    Snap("joker-products");
    TapField("infoButton");
    WaitFor<DialogStandardInfo>()->DeActivate();
    WaitUntilGone<DialogStandardInfo>();

    // Bought on the server and not by a tap, so the open dialog has to react to the news and close
    // by itself.
    server.Purchase(server.DemoPlayer().id, "kestrova.great_quintet");
    WaitUntilGone<DialogCreateTeamJokerProducts>();
}

TEST_F(SquadDialogsTest, TheBudgetDialogLeadsToTheMissionsOnce)
{
    SignInAndOpen(Saved);
    int visits = 0;
    // Replaces the missions panel with a counter that completes with no panel, so the squad
    // screen's side can be checked alone.
    PanelService::ProviderOf(PanelTypes::Missions).open = [&] {
        ++visits;
        return Completed(QPointer<MyUI>());
    };
    RemoveSubstitute();
    TapField("btnBudgetDetail");
    auto* dialog = WaitFor<DialogWeeklyRemainingBudgetDetails>();
    EXPECT_EQ(FindAll<TextBudgetController>().first()->Name(), Tr("TXT_BUDGETDETAIL_BaseBudget"));
    Snap("budget");

    // Cancelling closes only the question. The budget dialog stays open, which is why its pointer
    // can be used again below.
    Tap(Field("btnIncreaseBudget", dialog));
    TapField("btnCancel");
    WaitUntilGone<DialogCreateTeamExitWithoutSaving>();
    Tap(Field("btnIncreaseBudget", dialog));
    TapField("btnWithoutSaving");
    WaitUntilGone<Dialog>();
    EXPECT_FALSE(Screen().HasUnsavedEdits());
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Raise();
    Frames(2);
    EXPECT_EQ(visits, 1);
}

} // namespace kestrova
