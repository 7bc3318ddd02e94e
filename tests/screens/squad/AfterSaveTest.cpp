/*
 * Follows what happens once the save button is tapped: refusals, the point popup, the offer of a
 * league, the joker suggestion and the closing toast. These steps form a chain, and the save
 * button stays blocked until it has ended or been left. Many checks therefore end on CanSave(),
 * which would stay false if a branch failed to hand the button back. What was already shown this
 * week or today is remembered, so a second save takes a shorter way through the same chain.
 */
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "screens/squad/SquadScreenRig.h"
#include "screens/squad/dialogs/CreateTeamNotification.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerInfo.h"
#include "session/GameManager.h"

namespace kestrova {

// Adds helpers for the popups to the squad screen's rig, and a counter for the redirections to a
// league.
class AfterSaveTest : public SquadScreenRig
{
protected:
    // Closes the dialog on show and checks that saving is possible again. Without a key, the text
    // is not checked.
    void Dismiss(DialogOkayType type, const char* key = nullptr)
    {
        auto* dialog = WaitFor<DialogOkay>();
        EXPECT_EQ(dialog->Type(), type);
        EXPECT_TRUE(!key || Shows(Tr(key), dialog));
        Tap(dialog->BtnOk());
        WaitUntilGone<DialogOkay>();
        EXPECT_TRUE(CanSave());
    }

    /// With a squad for which there is a joker to suggest, and a partner's popup that offers a league.
    void OpenWithOffers()
    {
        const devserver::Player player = server.NewPlayer();
        server.SaveSquad(player.id);
        LaunchSignedIn(player);
        Open();
        server.Override<Opcodes::CustomPopup>(DataCustomPopupPartnerShip{.ExtraInfo = Guid::FromName("x").ToString()});
        // Removes the handlers already attached, so that a redirection is counted here and leads
        // nowhere.
        PopupAfterSaveSquad::RedirectionRequested.Clear();
        PopupAfterSaveSquad::RedirectionRequested.Subscribe(&owner, [this] { ++redirections; });
    }

    void CloseSuggestion()
    {
        WaitFor<DialogCreateTeamJokerInfo>();
        // While the suggestion is open the save button stays blocked, and closing it must release
        // it.
        EXPECT_FALSE(CanSave());
        Settle();
        Snap("suggestion");
        TapField("btnClosed");
        Expect([this] { return CanSave(); }, "the save button");
    }

    int redirections = 0;
};

TEST_F(AfterSaveTest, AnEmptySquadOrTheSwitchSendsNothing)
{
    SignInAndOpen(Empty);
    Save();
    Dismiss(DialogOkayType::Createteam, "MustBe11Players");

    // Turns saving off by preference. The notification that follows is closed as a DialogOkay of
    // the default type, and the server must have seen no squad from either try.
    LocalPrefs::Set("squad_save_button", false);
    Save();
    WaitFor<CreateTeamNotification>();
    Snap("saving-off");
    Dismiss(DialogOkayType::Default);
    EXPECT_EQ(server.Count(Opcodes::SetSquad), 0);
}

TEST_F(AfterSaveTest, ARefusalIsShownAndKeepsTheEdits)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    server.Fail(Opcodes::SetSquad, EnumNumber(SetSquadErrorCodes::InsufficientBudget));
    Save();
    Dismiss(DialogOkayType::CreateTeamNoBudget);
    server.Fail(Opcodes::SetSquad, EnumNumber(SetSquadErrorCodes::NoActiveWeek));
    Save();
    Dismiss(DialogOkayType::Createteam, "NoActiveWeek");
    // A code without words of its own is told as any refusal is.
    server.Fail(Opcodes::SetSquad, 88);
    Save();
    Dismiss(DialogOkayType::Createteam, "TXT_KIT_REFUSED");
    // After three refusals the removed substitute still counts as an unsaved edit, so the user's
    // work is not lost.
    EXPECT_TRUE(Screen().HasUnsavedEdits());
}

TEST_F(AfterSaveTest, ThePointPopupComesOnceAWeekAndThenTheToast)
{
    SignInAndOpen(Saved);
    Save();
    EXPECT_FALSE(CanSave());
    ConfirmPoints();
    EXPECT_EQ(server.Requests<Opcodes::CustomPopup>(), std::vector{8});
    EXPECT_TRUE(CanSave());
    // The toast must not come on top of the point popup; it belongs to the saves that have no
    // popup to show.
    EXPECT_FALSE(Shows(Tr("TXT_SAVED_SQUAD_SUCCESS")));

    // The relaunch shows that the popup's once-a-week mark is stored and not just held in memory.
    Relaunch();
    WaitUntilSignedIn();
    Open();
    Save();
    WithText(Tr("TXT_SAVED_SQUAD_SUCCESS"));
    EXPECT_TRUE(CanSave());
}

TEST_F(AfterSaveTest, AFailedLeagueLookupGoesOnToTheJokerWhichComesOnceADay)
{
    OpenWithOffers();
    Save();
    ConfirmPoints();
    CloseSuggestion();
    // No answer was prepared for the league, so the lookup is made once and fails. The chain must
    // go on to the joker instead of stopping there.
    EXPECT_EQ(server.Count(Opcodes::GetSpecificLeague), 1);
    EXPECT_EQ(redirections, 0);

    Save();
    WithText(Tr("TXT_SAVED_SQUAD_SUCCESS"));
    EXPECT_TRUE(CanSave());
}

TEST_F(AfterSaveTest, ALeagueIsOfferedOnceADay)
{
    OpenWithOffers();
    // An answer, even an empty one, makes the lookup succeed, and the redirection then takes the
    // place of the suggestion.
    server.Override<Opcodes::GetSpecificLeague>(ReceiveDataJoinLeagueView());
    Save();
    ConfirmPoints();
    Expect([this] { return redirections == 1; }, "the redirection");
    Advance(500ms);
    // The counting handler does not carry the chain on, so the test calls its next step. The save
    // button must be free straight afterwards.
    PopupAfterSaveSquad::Instance()->OpenSuggestedJokerPopup();
    EXPECT_TRUE(CanSave());

    Save();
    WithText(Tr("TXT_SAVED_SQUAD_SUCCESS"));
    // The second save must not ask for the popup again.
    EXPECT_EQ(server.Count(Opcodes::CustomPopup), 1);
}

TEST_F(AfterSaveTest, SaveComesBackWhenTheStoreOffersNothingOrThePointPopupLeadsAway)
{
    OpenWithOffers();
    Save();
    Expect([this] { return WaitFor<TutorialPointRewardDialog>()->Revealed(); }, "the points");
    // Leaves by the popup's other button, so the popup is not accepted in the usual way. The save
    // button must come back all the same.
    TapField("panelButton");
    LeaveScreen(PanelTypes::Missions);
    Expect([this] { return CanSave(); }, "the save button");

    // The first save has chosen a joker.
    LocalPrefs::Set("store_button_config", false);
    Save();
    Expect([this] { return CanSave(); }, "the save button");
    EXPECT_FALSE(Find<DialogCreateTeamJokerInfo>());
}

TEST_F(AfterSaveTest, TheTutorialHearsOfTheSaveAndNothingIsShown)
{
    SignInAndOpen(Saved);
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    // The wait is set up before the save, so that the event cannot be raised unheard.
    const Task<> heard = NextRaise(&owner, PopupAfterSaveSquad::OnCreateTeamSquadResponse);
    Save();
    Await(heard);
    // Leaves time for a popup that opens late, which would then fail the check.
    Advance(500ms);
    EXPECT_FALSE(Find<Dialog>());
}

TEST(JokerSuggestion, FollowsTheRemainderTheCardsAndWhatIsHeld)
{
    using enum JokerRewardTypes;
    // The rows trace the order of choice. With 5'000'000 left the golden substitute is suggested;
    // one less, and a booked player brings up the protection card. In the third row the plus
    // version counts as holding the golden substitute and nobody is booked, so the second captain
    // remains. Holding all three leaves nothing to suggest.
    const struct
    {
        qint64 remaining;
        bool isBooked;
        JokerList held;
        JokerRewardTypes expected;
    } cases[] = {
        {5'000'000, true, {}, GoldenSubstituteSuggestion},
        {4'999'999, true, {}, ProtectionCardSuggestion},
        {5'000'000, false, {GoldenSubstitutePlus}, SecondCaptainSuggestion},
        {5'000'000, true, {GoldenSubstitute, ProtectionCard, SecondCaptain}, NoReward},
    };
    for (const auto& [remaining, isBooked, held, expected] : cases) {
        const SquadData squad{.Players = {{.IsGotYellowCardLastWeek = isBooked}}, .WeeklyJokers = held};
        EXPECT_EQ(PopupAfterSaveSquad::SuggestionFor(squad, remaining), expected) << remaining;
    }
}

} // namespace kestrova
