/*
 * Drives the pitch through a simulated finger and checks card looks, armbands and the edited squad
 * after each gesture. Each test calls OpenPitch first, since the cards, the selected week and the
 * list of offered jokers are set up there. Gestures start at a card's centre and end at
 * Over(slot), the finger position that puts the dragged copy on the target.
 */
#include "game/tutorial/TutorialManager.h"
#include "screens/pitch/PitchRig.h"
#include "session/GameManager.h"

namespace kestrova {

// The saved squad is a 4-4-2: slots 1 to 4 and 12 hold defenders, 5 to 8 and 13 midfielders.
class DragTest : public PitchRig
{
protected:
    int CardsOnScreen() const { return int(FindAll<SquadMember>().size()); }
    // Leaves the finger down so that looks can be checked in mid-drag; the caller ends the gesture
    // with Release.
    void Lift(int slot, QPointF to)
    {
        Press(CentreOf(Card(slot)));
        MoveTo(to);
    }
};

TEST_F(DragTest, AStarterSwapsWithTheSubstituteUnderTheCopy)
{
    OpenPitch();
    SquadService::Instance()->SetPlayerCaptain(2);
    Frames(2);
    const QString starter = NameAt(2), substitute = NameAt(12);

    Lift(2, Over(12));
    // The dragged copy is itself a SquadMember, hence one more than the slots.
    EXPECT_EQ(CardsOnScreen(), Slots::Count + 1);
    EXPECT_EQ(Card(2)->CurrentLook(), SquadMember::Normal);
    EXPECT_EQ(Card(3)->CurrentLook(), SquadMember::ValidDrop);
    EXPECT_EQ(Card(6)->CurrentLook(), SquadMember::InvalidDrop);
    EXPECT_EQ(Card(15)->CurrentLook(), SquadMember::Normal);
    EXPECT_TRUE(Card(12)->Targeted());
    // The drop still counts with the finger 40 right of and 70 above the spot over slot 12.
    MoveTo(Over(12) + QPointF(40, -70));
    Shot("drag");
    Release();

    EXPECT_EQ(NameAt(2), substitute);
    EXPECT_EQ(NameAt(12), starter);
    // The armband belongs to the starting place: the substitute who comes into slot 2 takes it
    // over.
    EXPECT_EQ(Card(2)->CurrentArmband(), ViewPlayer::Captain);
    EXPECT_EQ(Card(12)->CurrentArmband(), ViewPlayer::NoArmband);
    EXPECT_EQ(Card(6)->CurrentLook(), SquadMember::Normal);
    EXPECT_EQ(CardsOnScreen(), Slots::Count);
    EXPECT_EQ(ViewPlayer::SelectedPlayer(), nullptr);
}

TEST_F(DragTest, RefusedDragsChangeNothing)
{
    OpenPitch();
    SquadService::Instance()->RemovePlayerToVirtualSquad(Card(13)->Member());
    const SquadData before = Edited();

    DragCard(2, 6);  // onto another position
    DragCard(2, 13); // onto an empty place of another position
    DragCard(6, 15); // onto the locked golden place
    DragCard(13, 6); // from an empty place
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    DragCard(2, 12);
    TutorialManager::Instance()->SetGameState(GameState::Game);
    // The pitch reads this week through SelectedWeek(), so lowering it shows a week before the
    // current one; it is restored for the drags below.
    --selectedWeek->No;
    DragCard(2, 12);
    ++selectedWeek->No;
    EXPECT_EQ(Edited(), before);

    Lift(2, Over(12));
    // Hands over equal data, so only the rebuilding of the cards can cancel this drop.
    pitch->SetCurrentSquadData(Edited());
    Release();
    EXPECT_EQ(Edited(), before) << "the cards were rebuilt during the drag";
    EXPECT_EQ(CardsOnScreen(), Slots::Count);

    Frames(2);
    DragCard(6, 13);
    EXPECT_TRUE(Card(13)->Filled() && !Card(6)->Filled());
}

TEST_F(DragTest, TheLockedGoldenPlaceOffersItsJoker)
{
    OpenPitch();
    Tap(Card(15));
    EXPECT_EQ(jokersOffered, std::vector{JokerRewardTypes::GoldenSubstitutePlus});
    EXPECT_EQ(ViewPlayer::SelectedPlayer(), nullptr);
}

TEST_F(DragTest, GoldenPlusTakesAFootballerForFree)
{
    OpenPitch({JokerRewardTypes::GoldenSubstitutePlus});
    const QString name = NameAt(13);
    DragCard(13, 15);
    EXPECT_EQ(NameAt(15), name);
    EXPECT_TRUE(Shows(Tr("TXT_GOLDEN_SUBSGRITE_PLUS"), Card(15)));
    EXPECT_FALSE(Shows("€", Card(15)));
    Shot("golden-plus");
}

} // namespace kestrova
