/*
 * Checks the bottom bar of the details panel: which actions it offers for a member, and what
 * adding, removing and changing do to the squad. A test goes from a card to the player list, opens
 * the details of a row and acts there; a successful action has to close the list and the panel and
 * lead back to the squad screen. Which buttons appear depends on whether the slot is filled and
 * whether the member is already in the squad.
 */
#include "DetailsJourney.h"
#include "foundation/formatting/Formatting.h"
#include "game/squad/BudgetService.h"
#include "screens/footballer_details/NavbarBottomPlayerDetails.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

class SquadActions : public DetailsJourney
{
public:
    RecyclingList* Scroller()
    {
        Settle();
        return qobject_cast<RecyclingList*>(Field("scroller", WaitFor<PanelPlayerSelection>()));
    }

    // Copies the row's data before tapping, so the result can still be compared once the list is
    // closed.
    SquadPlayer OpenDetailsOfFirstRow()
    {
        WaitFor<PanelPlayerSelection>();
        ViewFilteredPlayer& row = Require(Scroller()->CellAt<ViewFilteredPlayer>(0), "The first row");
        const SquadPlayer member = row.Data();
        Tap(&row);
        TapField("btnGetPlayerDetailPanel");
        WaitForDetails();
        return member;
    }

    /// The visible buttons of the bottom bar, with a "-" before those that cannot be used.
    QStringList Actions()
    {
        QStringList actions;
        // Keeps only the last part of each text key, so a key ending in "_ADD" reads "ADD", or
        // "-ADD" when the button is disabled.
        for (const Button* button : FindBelow<Button>(Find<NavbarBottomPlayerDetails>()))
            actions += (button->property("interactable").toBool() ? "" : "-") +
                       button->property("textKey").toString().section('_', -1);
        return actions;
    }

    // Searches only the bottom bar, because a row of the list has a btnChangePlayer as well.
    void Act(const char* button) { Tap(Field(button, Find<NavbarBottomPlayerDetails>())); }

    void ExpectSquadScreen()
    {
        WaitUntilGone<PanelPlayerDetails>();
        EXPECT_FALSE(Find<PanelPlayerSelection>());
        EXPECT_TRUE(Card(0)->isVisible());
    }

    // Gets a new id at each call, so he is never already in the squad; the price decides whether
    // he can be afforded.
    static ReceiveDataPlayer Newcomer(std::uint32_t price)
    {
        return {.id = Guid::NewGuid(),
                .name = "Yeni Oyuncu",
                .positionType = "Midfielder",
                .price = price,
                .teamName = "Uzakspor",
                .optaId = 9000,
                .teamOptaId = 77};
    }
};

TEST_F(SquadActions, AddsFromTheListAndRemovesFromThere)
{
    OpenSquadScreen(false);
    Tap(Card(Midfielder));
    const SquadPlayer first = OpenDetailsOfFirstRow();
    EXPECT_THAT(Actions(), ElementsAre("ADD"));
    Shot("details-add");
    Tap(Field("btnClose", Details()));
    WaitUntilGone<PanelPlayerDetails>();
    // The row is still open from before, so its button is tapped without tapping the row again.
    TapField("btnGetPlayerDetailPanel");
    WaitForDetails();
    Act("btnAddPlayer");
    ExpectSquadScreen();
    EXPECT_EQ(Card(Midfielder)->Member().Id, first.Id);

    // Offered for another slot, he can only be taken out of his own.
    Tap(Card(Midfielder + 1));
    // Relies on the list showing the same footballer first as it did for the other slot.
    OpenDetailsOfFirstRow();
    EXPECT_THAT(Actions(), ElementsAre("REMOVE", "-ADD"));
    Shot("details-in-squad");
    Act("btnRemoveFromSquad");
    ExpectSquadScreen();
    EXPECT_FALSE(Squad().PlayerAt(Midfielder));
}

TEST_F(SquadActions, ChangeOpensTheListAndTakesWhomTheBudgetAllows)
{
    OpenSquadScreen();
    const SquadPlayer before = Card(Midfielder)->Member();
    OpenDetailsOf(Midfielder);
    EXPECT_THAT(Actions(), ElementsAre("REMOVE", "CHANGE"));

    server.Override<Opcodes::GetPlayerList>(std::vector{Newcomer(90'000'000)});
    Act("btnChangePlayer");
    OpenDetailsOfFirstRow();
    // Going through the list to another footballer must not leave two details panels open.
    EXPECT_EQ(FindAll<PanelPlayerDetails>().size(), 1);
    EXPECT_THAT(Actions(), ElementsAre("CHANGE"));
    Act("btnChangePlayer");
    // The one who leaves pays towards the newcomer, so his price is added to what remains. The
    // dialog has to name this sum, and the refusal leaves the card as it was.
    const qint64 available = BudgetService::Instance()->GetVirtualRemainingBudget(0) + before.Price;
    EXPECT_TRUE(Shows(FormatPrice(available), WaitFor<DialogOkay>()));
    Tap(Tr("TXT_OK"));
    WaitUntilGone<DialogOkay>();
    EXPECT_EQ(Card(Midfielder)->Member().Id, before.Id);

    Tap(Field("btnClose", Details()));
    WaitUntilGone<PanelPlayerDetails>();
    server.Override<Opcodes::GetPlayerList>(std::vector{Newcomer(1'000'000)});
    // The list still holds the expensive newcomer, so it has to load again to get the cheap one.
    Find<PanelPlayerSelection>()->Reload();
    const SquadPlayer cheap = OpenDetailsOfFirstRow();
    Act("btnChangePlayer");
    ExpectSquadScreen();
    EXPECT_EQ(Card(Midfielder)->Member().Id, cheap.Id);
}

TEST_F(SquadActions, TheCoachIsRemovedAndAPickInTheListClosesThePanelBelow)
{
    OpenSquadScreen();
    OpenDetailsOf(Slots::Coach);
    EXPECT_THAT(Actions(), ElementsAre("REMOVE", "CHANGE"));
    Act("btnRemoveFromSquad");
    ExpectSquadScreen();
    // An emptied coach slot keeps its card with an empty member.
    EXPECT_TRUE(Card(Slots::Coach)->Member().IsEmpty());

    OpenDetailsOf(Midfielder);
    server.Override<Opcodes::GetPlayerList>(std::vector{Newcomer(1'000'000)});
    Act("btnChangePlayer");
    Tap("Yeni Oyuncu");
    // Picks from the row itself, not from the details, so the panel opened earlier below the list
    // has to close too.
    Tap(Field("btnChangePlayer", Scroller()));
    ExpectSquadScreen();
}

} // namespace
} // namespace kestrova
