/*
 * Checks what a tap on a footballer leads to: the detail row, an addition, a change, a refusal or
 * the next step of the tutorial. A pick takes two taps, one on the name to open the detail row and
 * one on the button inside it, and the result is read from the squad. After a successful pick the
 * list closes, so the next OpenList starts from the squad screen; after a refusal it stays open.
 */
#include "ListJourney.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/views/UIManager.h"
#include "game/squad/SquadService.h"
#include "game/tutorial/TutorialManager.h"
#include "session/GameManager.h"
#include "ui/dialogs/DialogOkay.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {
namespace {

class Picking : public ListJourney
{
public:
    // The button is "btnAddPlayer" for an empty slot and "btnChangePlayer" for one that is held.
    void Pick(const QString& name, const char* button)
    {
        Tap(WithText(name, &Scroller()));
        Tap(Field(button, Find<ViewFilteredPlayerDetail>()));
    }

    void Add(int slot, const QString& name)
    {
        OpenList(slot);
        Pick(name, "btnAddPlayer");
    }

    void DismissRefusal(const QString& text)
    {
        EXPECT_TRUE(Shows(text, WaitFor<DialogOkay>())) << text.toStdString();
        Tap(Tr("TXT_OK"));
        WaitUntilGone<DialogOkay>();
        EXPECT_TRUE(Find<PanelPlayerSelection>());
    }
};

TEST_F(Picking, TheDetailRowFollowsTheTapsAndAddsToTheSlot)
{
    OpenSquadScreen();
    OpenList(Midfielder);
    // A copy, since the row's view may show somebody else once the detail row has moved.
    const SquadPlayer third = Row(2).Data();
    Tap(&Row(0));
    // With the first detail open at cell 1, the third footballer has moved from cell 2 to cell 3.
    // This tap closes that detail, so the footballer is back at 2 and the new detail stands at 3.
    Tap(&Row(3));
    EXPECT_EQ(Row(2).Data().Id, third.Id);
    EXPECT_TRUE(Scroller().CellAt<ViewFilteredPlayerDetail>(3));
    EXPECT_EQ(FindAll<ViewFilteredPlayerDetail>().size(), 1);
    EXPECT_FALSE(Shows(Tr("TXT_PLAYER_SELECTION_CHANGE"), &Scroller()));
    Shot("list-detail");

    Tap(Field("btnAddPlayer", &Scroller()));
    WaitUntilGone<PanelPlayerSelection>();
    ASSERT_TRUE(Squad().PlayerAt(Midfielder));
    EXPECT_EQ(Squad().PlayerAt(Midfielder)->id, third.Id);

    // The neighbouring slot lists the same midfielders, and the one just added is again at cell 2,
    // now without a way to add him twice.
    OpenList(Midfielder + 1);
    Tap(&Row(2));
    Shot("list-in-squad");
    EXPECT_FALSE(Row(2).IsSelectable());
    EXPECT_FALSE(Shows(Tr("TXT_PLAYER_SELECTION_ADD"), &Scroller()));

    CloseList();
    OpenList(Slots::Coach);
    const SquadPlayer coach = Row(0).Data();
    Pick(coach.Name, "btnAddPlayer");
    ASSERT_TRUE(Squad().Coach);
    EXPECT_EQ(Squad().Coach->Id, coach.Id);
}

TEST_F(Picking, TheSquadScreenUnderTheListIsNotDrawnWhileTheListCoversIt)
{
    OpenSquadScreen();
    const QPointer<QQuickItem> pitch = PanelFormation::OnSquadScreen();
    OpenList(Midfielder);
    EXPECT_FALSE(IsDrawn(pitch));
    EXPECT_TRUE(IsDrawn(&Row(0)));
    // The cards lie beneath the rows, and a tap on a row still reaches its card.
    Tap(&Row(0));
    EXPECT_TRUE(WaitFor<ViewFilteredPlayerDetail>());
    CloseList();
    // The pointer would be null if the squad screen had been destroyed, so this tells a screen
    // that was merely hidden from one that was lost.
    ASSERT_TRUE(pitch);
    EXPECT_TRUE(IsDrawn(pitch));
}

TEST_F(Picking, AChangeKeepsTheArmbandAndCountsTheOldPriceTowardsTheBudget)
{
    OpenSquadScreen();
    // Player 0 fits the budget, Player 1 costs more than all of it, and Player 2 is injured but
    // costs just the million that Page sets.
    auto page = Page(3);
    page[0].price = 8'000'000;
    page[1].price = 101'000'000;
    page[2].PlayerStatus = SuspendedPlayerReasons::Injured;
    server.Override<Opcodes::GetPlayerList>(page);
    Add(Midfielder, "Player 0");
    SquadService::Instance()->SetPlayerCaptain(Midfielder);

    OpenList(Midfielder);
    Pick("Player 1", "btnChangePlayer");
    Shot("list-no-budget");
    // With Player 0 in the slot 92 million are left. The change would give his 8 million back, so
    // the refusal names 100 million.
    DismissRefusal(FormatPrice(100'000'000));

    // An injury is shown on the detail row but does not stand in the way of the change.
    Tap("Player 2");
    Shot("list-change");
    EXPECT_TRUE(Shows(Tr("TXT_PLAYER_SELECTION_STATUS_INJURED")));
    Tap(Field("btnChangePlayer", &Scroller()));
    EXPECT_EQ(Squad().PlayerAt(Midfielder)->name, "Player 2");
    EXPECT_TRUE(Squad().PlayerAt(Midfielder)->isCaptain);
}

TEST_F(Picking, AFifthFromOneClubIsRefused)
{
    OpenSquadScreen();
    server.Override<Opcodes::GetPlayerList>(Page(5));
    // Slots 5 to 8 take four footballers of one club, which is still allowed. The fifth goes to
    // another empty slot, so the club is what the refusal is about.
    for (int number = 0; number < 4; ++number)
        Add(Midfielder + number, Format("Player {0}", number));
    Add(13, "Player 4");
    DismissRefusal(Tr("TooManyPlayersFromSameTeam"));
    EXPECT_EQ(Squad().Players.size(), 4u);
}

// As a sign-out ends the session behind the curtain, a flung list still binds its rows.
TEST_F(Picking, ARowBoundAfterTheSessionHasEndedIsSimplySelectable)
{
    OpenSquadScreen();
    OpenList(Midfielder);
    SquadService::Instance()->Dispose();
    ViewFilteredPlayer& row = Row(0);
    // Whether a row can be picked depends on who is in the squad, and here the row has to decide
    // without one.
    row.SetData(SquadPlayer::From(Page(1)[0], {}), false);
    EXPECT_TRUE(row.IsSelectable());
}

// The same for a search whose editing ends then, as the finger that signed out leaves the field: it asks for nothing.
TEST_F(Picking, ASearchEndedAfterTheSessionHasEndedAsksForNothing)
{
    OpenSquadScreen();
    OpenList(Midfielder);
    TapField("ifSearch");
    Type("Kar");
    SquadService::Instance()->Dispose();
    // Clears the record of the requests made so far, so that the count below covers only what the
    // Return key sets off.
    server.ClearRequests();
    PressKey(Qt::Key_Return);
    // Both checks are of things that must not happen, so a few frames are given for them to show
    // up.
    Frames(5);
    EXPECT_EQ(server.Count(Opcodes::GetPlayerList), 0);
    EXPECT_EQ(Logged("Unhandled error"), 0);
}

TEST_F(Picking, ARecycledRowKeepsNeitherPhotoNorFixture)
{
    OpenSquadScreen();
    OpenList(Midfielder);
    ViewFilteredPlayer& row = Row(0);
    auto* photo = qobject_cast<Picture*>(Field("imgPlayer", &row));
    // Without this wait the photo might not have loaded yet, and its absence after the new binding
    // would prove nothing.
    Expect([&] { return !photo->Image().isNull(); }, "the photo");

    SquadPlayer member = SquadPlayer::From(Page(1)[0], {});
    member.MatchData = MatchData{.homeTeamName = "Akdağ", .awayTeamName = "Ovaspor", .homeTeamNameAbrv = "AKD"};
    row.SetData(member, false);
    EXPECT_TRUE(photo->Image().isNull());
    EXPECT_EQ(row.FixtureSide(), ViewFilteredPlayer::Away);

    // Denizkent is neither side of the fixture set above, so the row has no match to show and must
    // drop the one it showed.
    member.TeamName = "Denizkent";
    row.SetData(member, false);
    EXPECT_FALSE(Shows("AKD", &row));
}

TEST_F(Picking, TheTutorialGetsFitFootballersAndAButtonInViewToPointAt)
{
    OpenSquadScreen();
    TutorialFlags::Instance()->SetIsMainTutorial(false);
    // The state is set before the list opens, because the first request already leaves out the
    // injured and the grounded.
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    OpenList(Midfielder);
    EXPECT_FALSE(Asked().back().showInjured || Asked().back().showGrounded);
    EXPECT_FALSE(qobject_cast<Button*>(Field("btnExpandFilters"))->Interactable());

    QList<QQuickItem*> pointedAt;
    PanelPlayerSelection::Instance()->Clicked.Subscribe(&owner, [&](const QList<QQuickItem*>& it) { pointedAt = it; });
    // Taps 40 above the list's lower edge, where a detail row would open out of sight unless the
    // list scrolled to it.
    TapAt(Scroller().mapToItem(Stage::Instance()->Canvas(), QPointF(400, Scroller().height() - 40)));
    EXPECT_FALSE(UIManager::IsGraphicRaycasterEnabled());
    ASSERT_TRUE(pointedAt.value(0));

    // The tap has switched input off, so it is switched on by hand for the next one to get
    // through.
    UIManager::CanvasRaycasterEnabledChanged(true);
    Advance(500ms);
    std::optional<Guid> added;
    PanelPlayerSelection::Instance()->AutoFill.Subscribe(&owner, [&](const QList<QQuickItem*>& it) { pointedAt = it; });
    PanelPlayerSelection::Instance()->TutorialPlayerSelected.Subscribe(&owner,
                                                                       [&](const SquadPlayer& it) { added = it.Id; });
    // Taps a place on the screen and not the item, which works only if the button is really in
    // view. The place is worked out first, so AutoFill may then overwrite pointedAt.
    TapAt(CentreOf(pointedAt[0]));
    ASSERT_TRUE(Squad().PlayerAt(Midfielder));
    EXPECT_EQ(added, Squad().PlayerAt(Midfielder)->id);
    EXPECT_EQ(pointedAt.value(0), Field("btnAutoFormationComplete"));
}

} // namespace
} // namespace kestrova
