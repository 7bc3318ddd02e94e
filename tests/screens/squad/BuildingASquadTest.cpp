/*
 * Plays one long path: a new squad is built on an empty pitch, saved, and compared with what the
 * app shows after a relaunch. Starters and coach are chosen through the player list, one card at a
 * time, and a captain is named before saving. The squad and the remaining budget are noted before
 * the app goes down, because afterwards they can only come from the server.
 */
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/FootballerFilter.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/footballer_list/rows/ViewFilteredPlayer.h"
#include "screens/home/PanelHome.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/squad/SquadScreenRig.h"

namespace kestrova {

class BuildingASquad : public SquadScreenRig
{
protected:
    void OpenFromHome()
    {
        TapField("buttonCreateTeam");
        WaitFor<PanelCreateTeam>();
        Settle();
    }

    /// With the cheapest man of a club that nobody else is from, so that the budget and the club limit hold.
    void Fill(SquadMember* card)
    {
        // The card's own index picks the club, so that different cards lead to different clubs.
        const auto& club = EnvironmentVariable::Instance()->Teams().at(card->Member().Index);
        // The filter is shared state and must be set before the tap, so that the list opens with
        // it.
        FootballerFilter::SendingData().filterByTeamIds = std::vector{club.Id};
        FootballerFilter::SendingData().order = 0;
        Tap(card);
        WaitFor<ViewFilteredPlayer>();
        Tap(FindAll<ViewFilteredPlayer>().first());
        TapField("btnAddPlayer");
        WaitUntilGone<PanelPlayerSelection>();
    }
};

TEST_F(BuildingASquad, FromAnEmptyPitchToTheNextLaunch)
{
    SignIn(Empty);
    OpenFromHome();
    for (int slot = 0; slot < Slots::Starters; ++slot)
        Fill(Pitch().CardAt(slot));
    Fill(Pitch().CoachView());
    Tap(Pitch().CardAt(9));
    TapField("btnSetCaptain");
    WaitUntilGone<DialogPlayerDetails>();
    Save();
    ConfirmPoints();
    EXPECT_TRUE(CanSave());
    // Taken as a copy, since the relaunch does away with the screen it comes from.
    const SquadData built = Edited();
    const QString remainder = TextOf("txtRemainderBudget");
    TapField("btnBack");
    WaitFor<PanelHome>();

    Relaunch();
    WaitUntilSignedIn();
    OpenFromHome();
    // A short list would make the loop below pass without checking every slot.
    ASSERT_EQ(built.Players.size(), Slots::Starters);
    // Players are matched by their place in the formation, so the order of the list does not
    // matter.
    for (const ReceiveDataGetSquadPlayer& player : built.Players)
        EXPECT_EQ(Pitch().CardAt(player.formationPresetIndex)->Member().Id, player.id);
    EXPECT_TRUE(Pitch().CardAt(9)->Member().IsCaptain);
    // The coach is converted to the type that the card holds, so that the two ids can be compared.
    EXPECT_EQ(Pitch().CoachView()->Member().Id, SquadPlayer::From(built.Coach.value()).Id);
    EXPECT_EQ(TextOf("txtRemainderBudget"), remainder);
}

} // namespace kestrova
