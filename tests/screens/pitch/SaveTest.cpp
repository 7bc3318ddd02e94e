/*
 * Follows a save from the pitch to the server, through the refusals and questions that can stop it
 * on the way. A refusal ends the save with a notice, while a question keeps the task open until
 * the player answers. Sent counts the squads that reached the server, and so tells a stopped save
 * from one that went through.
 */
#include "foundation/storage/LocalPrefs.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/pitch/PitchRig.h"
#include "session/GameManager.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"

namespace kestrova {

class SaveTest : public PitchRig
{
protected:
    void ExpectRefusal(const char* key)
    {
        // The result is read before the dialog is answered, so a refusal must not wait for the
        // player.
        EXPECT_FALSE(pitch->SaveSquadData(true).Result());
        auto* dialog = WaitFor<DialogOkay>();
        EXPECT_EQ(dialog->Type(), DialogOkayType::Createteam);
        WithText(Tr(key), dialog);
        Tap(dialog->BtnOk());
        WaitUntilGone<DialogOkay>();
        // The count covers the whole test, so this helper fits only before the first successful
        // save.
        EXPECT_EQ(Sent(), 0);
    }

    void Answer(DialogYesNoType question, bool yes)
    {
        // The pointer turns null when the dialog is destroyed, which is what the wait below looks
        // for.
        const QPointer dialog = WaitFor<DialogYesNo>();
        EXPECT_EQ(dialog->Type(), question);
        Tap(yes ? dialog->BtnYes() : dialog->BtnNo());
        Expect([&] { return !dialog; }, "the end of the question");
    }

    int Sent()
    {
        // Requests still under way must arrive before they are counted.
        Settle();
        return server.Count(Opcodes::SetSquad);
    }
};

TEST_F(SaveTest, AnEmptySquadOrTheSwitchStopsTheSave)
{
    OpenPitch({}, false);
    ExpectRefusal("MustBe11Players");

    int notices = 0;
    PitchRequests::SavingOffNotice.Subscribe(screen, [&] { ++notices; });
    LocalPrefs::Set("squad_save_button", false);
    // With the preference off the save is refused and the notice is raised once.
    EXPECT_FALSE(pitch->SaveSquadData(true).Result());
    EXPECT_EQ(notices, 1);
}

TEST_F(SaveTest, AMisplacedFootballerIsMarkedAndRefusedUntilHeIsMoved)
{
    OpenPitch();
    SquadService::Instance()->SetPlayerCaptain(9);
    // Frees place 12, so that the misplaced footballer has somewhere to go later.
    SquadService::Instance()->RemovePlayerToVirtualSquad(Card(12)->Member());
    SquadService::Instance()->SetVirtualSquadFormationChanged(EnumNumber(FormationType::F352));
    EXPECT_EQ(Card(4)->CurrentLook(), SquadMember::Warning);
    ExpectRefusal("PlayerPositionProblems");

    // The order matters: the defender leaves place 4 for the empty place 12, and then the
    // footballer from 13 takes the place he left.
    DragCard(4, 12);
    DragCard(13, 4);
    EXPECT_EQ(Card(4)->CurrentLook(), SquadMember::Normal);

    // The tutorial asks nothing, though the second captain is unused.
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    EXPECT_TRUE(pitch->SaveSquadData(true).Result());
    EXPECT_EQ(Sent(), 1);
}

TEST_F(SaveTest, UnusedJokersAndInjuriesAreAskedAboutInTurn)
{
    using enum DialogYesNoType;
    OpenPitch();
    Edit([](SquadData& squad) { squad.PlayerAt(12)->PlayerStatus = SuspendedPlayerReasons::Injured; });
    int declined = 0;
    pitch->OnUserCanceledSquadSave.Subscribe(screen, [&] { ++declined; });

    // The task is kept instead of awaited, because it cannot end before the question is answered.
    Task<bool> save = pitch->SaveSquadData(true);
    WithText(Tr("TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER_SECOND_CAPTAIN"));
    Shot("unused-joker");
    Answer(CreateTeamSaveWithoutUsingJokers, false);
    // Declining this question ends the task with true though nothing is sent, whereas declining
    // the injury question below gives false. A caller cannot read "saved" from the result alone.
    EXPECT_TRUE(save.Result());

    for (const bool accepted : {false, true}) {
        // Holds in both passes, since the first one stops at the injury question and only the
        // second sends the squad.
        EXPECT_EQ(Sent(), 0);
        save = pitch->SaveSquadData(true);
        Answer(CreateTeamSaveWithoutUsingJokers, true);
        Answer(Createteamredandinjured, accepted);
        EXPECT_EQ(save.Result(), accepted);
    }
    // One refusal came from the joker question and one from the injury question; both raise the
    // same event.
    EXPECT_EQ(declined, 2);
    EXPECT_EQ(Sent(), 1);
}

} // namespace kestrova
