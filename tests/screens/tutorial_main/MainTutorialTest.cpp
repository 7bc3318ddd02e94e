/*
 * Leads a new player through the whole first tutorial, from the welcome on Home over the first
 * squad and the team's looks to the tour of the bottom bar, and checks what reaches the server,
 * the analytics and the data stream. TapStep drives it: it waits for a step and its target, then
 * taps. The helpers above it string the steps into stretches that the tests combine, starting at
 * different points of progress. Other tests interrupt the run by a restart, a sign-out, a refused
 * request or a forced notice, and some replay the tour through Home's guide button. The order of
 * the taps matters, since each step waits for its own id.
 */
#include "engine/controls/ScrollView.h"
#include "game/squad/SquadService.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/customisation/editors/EditorDialogs.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/footballer_list/rows/ViewFilteredPlayer.h"
#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/popups/editors/DialogUsernameChanging.h"
#include "screens/popups/notices/DialogPublicForceNotification.h"
#include "screens/popups/notices/DialogPublicNotice.h"
#include "screens/profile/account/SignOut.h"
#include "screens/rewards/TutorialBudgetDialog.h"
#include "screens/rewards/TutorialGreatRewardsDialog.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/tutorial_main/MainTutorialProfileItems.h"
#include "session/GameManager.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {
namespace {

/// A player who has just signed up meets the first tutorial on Home, and is led by its overlays.
class MainTutorial : public Journey
{
public:
    // The overlay that the manager holds as active. Find<TutorialMask> searches the scene instead,
    // which is why some tests use it to show that no overlay at all is left.
    static TutorialMask* Overlay() { return TutorialManager::Instance()->ActiveTutorialMask(); }
    static bool InTutorial() { return GameManager::IsInTutorial(); }

    /// Waits until a step points at `target`, then taps it there.
    void TapStep(const char* stepId, const std::function<QQuickItem*()>& target)
    {
        // Once the chosen last step has been tapped, the remaining calls of the stretch do
        // nothing. This lets one list of steps serve both the full run and the partial ones.
        if (_stopped)
            return;
        // The target may give null while its screen or dialog is still opening, and the wait then
        // goes on. The step's text alone would not do, as the control to be tapped can come later
        // than the overlay.
        Expect([&] { return Overlay() && Overlay()->Step().text == stepId && target(); }, stepId);
        Settle();
        Shot(stepId);
        // The target is asked for again after settling, so that the tap goes to the control as it
        // is now.
        Tap(target());
        // With an empty _last no step id matches, so the run never stops early.
        _stopped = _last == stepId;
    }

    /// The step names of the first tutorial's reports so far, in order.
    static QStringList Reports()
    {
        // Reads the journal from its beginning at each call, so a test that cares about a later
        // part takes the list before and compares.
        QStringList names;
        for (const auto& entry : Journal("app-analytics")) {
            // The whole entry is turned into text and searched, so it does not matter in which
            // field the name stands.
            const QString line = QString::fromStdString(entry.dump());
            // The lazy match ends at the first "_completed":
            // "tutorial_main_step01_BuildSquad_completed" gives "step01_BuildSquad". Names without
            // a step number, such as "tutorial_main_completed", do not match.
            static const QRegularExpression name(R"(tutorial_main_(step\d\d_\w+?)_completed)");
            if (const auto match = name.match(line); match.hasMatch())
                names << match.captured(1);
        }
        return names;
    }

    /// The data stream's tutorial records so far, as "step step_name action", by step. Records leave one by one or in
    /// batches, so the order in which they left is not kept.
    static QStringList StreamRecords()
    {
        QStringList records;
        // Both calls carry their records in the same "records" array, so one loop reads the single
        // ones and the batches.
        for (const char* call : {"put-record", "put-records"}) {
            for (const auto& put : Journal("data-stream", call)) {
                for (const auto& record : put["records"]) {
                    if (record["event_name"] != "tutorial")
                        continue;
                    const auto& data = record["event_data"];
                    // The step's name and the action are filled in by one call, so a percent sign
                    // in a text that the player typed is not taken for a place to fill.
                    records << QString("%1 %2 %3")
                                   .arg(data["step"].get<int>())
                                   .arg(QString::fromStdString(data["step_name"].get<std::string>()),
                                        QString::fromStdString(data["action"].get<std::string>()));
                }
            }
        }
        // Sorted by the number before the first space, not as text, which would put "10" before
        // "2". Being stable, the sort leaves records of the same step in the order in which they
        // were read.
        std::ranges::stable_sort(records, {}, [](const QString& record) { return record.section(' ', 0, 0).toInt(); });
        return records;
    }

    static QQuickItem* HomeButton()
    {
        // Null while Home is absent or hidden, so a step that points here waits until Home is in
        // front again.
        const PanelHome* home = PanelHome::Instance();
        return home && home->isVisible() ? home->CreateTeamButtonObject() : nullptr;
    }

    static QQuickItem* BarButton(NavbarButtonType type)
    {
        return Navbar::Instance() ? Navbar::Instance()->GetNavbarButton(type) : nullptr;
    }

    /// The welcome's dialog, with which every first tutorial begins.
    void TapTheWelcome()
    {
        TapStep("TUTORIAL_HOME_0", [] {
            const auto* dialog = TutorialGreatRewardsDialog::Instance();
            return dialog ? dialog->GetOkButton() : nullptr;
        });
    }

    /// From the welcome to the saved squad, as a new player goes.
    void BuildTheFirstSquad() { BuildTheFirstSquadUpTo(""); }

    /// The same, up to and including the tap on that step.
    void BuildTheFirstSquadUpTo(const QString& last)
    {
        // Kept for the length of this call. At the end it is cleared along with _stopped, or the
        // next stretch of steps would be skipped without a word.
        _last = last;
        TapTheWelcome();
        // This opens the squad screen, where the budget's dialog comes first.
        TapStep("TUTORIAL_HOME_1", HomeButton);
        // The dialog exists before its gift is revealed, and its button counts as a target from
        // then on.
        TapStep("TUTORIAL_CREATE_TEAM_1", [this] {
            const auto* dialog = Find<TutorialBudgetDialog>();
            return dialog && dialog->Revealed() ? dialog->GetOkButton() : nullptr;
        });
        TapStep("TUTORIAL_CREATE_TEAM_3", [] {
            const PanelCreateTeam* screen = PanelCreateTeam::Instance();
            return screen ? screen->FormationPanel().GetFirstForwardPlayer() : nullptr;
        });
        // The second row of the list is chosen, so the list must have at least two before it is
        // indexed. Until then the target is null and the step keeps waiting.
        TapStep("TUTORIAL_SELECTION_1", [this] {
            const QList<ViewFilteredPlayer*> rows = FindAll<ViewFilteredPlayer>();
            return rows.size() > 1 ? rows[1] : nullptr;
        });
        TapStep("TUTORIAL_SELECTION_2", [this] { return Field("btnAddPlayer"); });
        // The player has added one forward by hand, and this button fills the other places.
        TapStep("TUTORIAL_CREATE_TEAM_4", [] { return PanelCreateTeam::Instance()->AutoFillButton(); });
        TapStep("TUTORIAL_CREATE_TEAM_5",
                [] { return PanelCreateTeam::Instance()->FormationPanel().GetFirstForwardPlayer(); });
        // The captain is set in the popup that the tap on the forward's card has opened.
        TapStep("TUTORIAL_CREATE_TEAM_6", [] {
            const DialogPlayerDetails* popup = DialogPlayerDetails::Instance();
            return popup ? popup->BtnSetCaptain() : nullptr;
        });
        TapStep("TUTORIAL_CREATE_TEAM_7", [] { return PanelCreateTeam::Instance()->SaveButton(); });
        // The save is answered by a dialog with points, which closes this stretch.
        TapStep("TUTORIAL_CREATE_TEAM_8", [this] {
            const auto* dialog = Find<TutorialPointRewardDialog>();
            return dialog && dialog->Revealed() ? dialog->GetButton() : nullptr;
        });
        // Steps tapped after this go on as usual.
        _last.clear();
        _stopped = false;
    }

    void NameTheTeam()
    {
        // The wait is written out because the first tap goes to the text field, not to the step's
        // button. TapStep below then finds the same step still in front and presses the button
        // with the name typed.
        Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_9"; }, "the name's step");
        Settle();
        Tap(Field("iFPrompt"));
        Type("Kuzey Rüzgarı");
        TapStep("TUTORIAL_CREATE_TEAM_9", [] { return DialogUsernameChanging::Instance()->GetButton(); });
        // The dialog closes when the server has accepted the name, so the crest's step can follow.
        WaitUntilGone<DialogUsernameChanging>();
    }

    /// The team's name, crest and stadium, and back to Home.
    void FinishTheProfile()
    {
        NameTheTeam();
        ChooseTheLooks();
    }

    /// The crest and the stadium, and back to Home.
    void ChooseTheLooks()
    {
        // The step ids leap from 11 to 13: the crest, the stadium, and then the back button of the
        // squad screen.
        TapEditorSave<DialogSetArma>("TUTORIAL_CREATE_TEAM_10");
        TapEditorSave<DialogSetStadium>("TUTORIAL_CREATE_TEAM_11");
        TapStep("TUTORIAL_CREATE_TEAM_13", [] { return PanelCreateTeam::Instance()->BackButton(); });
    }

    // Shared by the crest's and the stadium's editors, which name their parts alike.
    template <class Editor>
    void TapEditorSave(const char* stepId)
    {
        TapStep(stepId, [this]() -> QQuickItem* {
            Editor* dialog = Editor::Instance();
            // The button counts once the strip has faded in fully, at an opacity of exactly 1.
            // Field is given the dialog so that it looks for the names inside this editor.
            return dialog && Field("stripParent", dialog)->opacity() == 1 ? Field("m_saveButton", dialog) : nullptr;
        });
    }

    /// The tour of Home's header and of the bottom bar.
    void TakeTheTour()
    {
        // The first three steps need Home in front, and the last four point at the bottom bar,
        // which can be there on its own.
        TapStep("TUTORIAL_HOME_2", HomeButton);
        TapStep("TUTORIAL_HOME_3", [] { return PanelHome::Instance()->GetHeader()->GetTacticsButtonObject(); });
        TapStep("TUTORIAL_HOME_4", [] { return PanelHome::Instance()->GetHeader()->GetLeaderboardArea(); });
        TapStep("TUTORIAL_NAV_BOTTOM_BAR_1", [] { return BarButton(NavbarButtonType::Store); });
        TapStep("TUTORIAL_NAV_BOTTOM_BAR_2", [] { return BarButton(NavbarButtonType::Tournament); });
        TapStep("TUTORIAL_NAV_BOTTOM_BAR_3", [] { return BarButton(NavbarButtonType::Missions); });
        TapStep("TUTORIAL_NAV_BOTTOM_BAR_4", [] { return BarButton(NavbarButtonType::Leagues); });
        // The tap on the last button starts the end of the tutorial. Waiting for the overlay to go
        // keeps the callers' checks from running too early.
        Expect([] { return !Overlay(); }, "the last overlay to go");
        Settle();
    }

private:
    // The id of the step after whose tap TapStep stops, or empty to go through all.
    QString _last;
    // Set by the tap on that step, and reset when BuildTheFirstSquadUpTo is done.
    bool _stopped = false;
};

// A plain test without the fixture, as it compares text and needs no app. The order of the fields
// is part of what is checked.
TEST(MainTutorialReports, TheCrestAndTheStadiumAreReportedAsCompactObjectsInTheirOrder)
{
    const Guid background = *Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000a");
    const Guid icon = *Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000b");
    // The icon's colour comes before the background's in the arguments, but after it in the text:
    // "7" and "12" go in, "backgroundColor":"12" and "iconColor":"7" come out.
    EXPECT_EQ(MainTutorial12_SetArma::ToJson({background, icon, "7", "12"}),
              R"({"backgroundId":"0a1b2c3d-0000-4000-8000-00000000000a","backgroundColor":"12","iconColor":"7",)"
              R"("iconId":"0a1b2c3d-0000-4000-8000-00000000000b"})");
    // A colour that was not chosen is written as an empty string, and its field stays in the
    // object.
    EXPECT_EQ(MainTutorial13_SetStadium::ToJson({icon, "2", std::nullopt}),
              R"({"StadiumLogoId":"0a1b2c3d-0000-4000-8000-00000000000b","ColorOne":"2","ColorTwo":""})");
}

TEST_F(MainTutorial, ANewPlayerIsLedFromTheWelcomeToTheLastButtonAndNotAgain)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    BuildTheFirstSquad();
    FinishTheProfile();
    TakeTheTour();

    EXPECT_FALSE(InTutorial());
    EXPECT_TRUE(TutorialFlags::Instance()->IsMainTutorial());
    // The whole list is compared, so a second report would fail as much as a missing one.
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
    // Asserted, because back() on an empty list is undefined.
    ASSERT_FALSE(server.Requests<Opcodes::AutoFillSquad>().empty());
    EXPECT_EQ(server.Requests<Opcodes::AutoFillSquad>().back().IsTutorial, true);
    EXPECT_EQ(server.Count(Opcodes::MarkAnnouncementAsShown), 1);
    // There are 23 reports for 22 taps. step14_RewardsPopup has no tap of its own in the helpers
    // and must still stand between the stadium and the back button.
    const QStringList expected{"step00_WelcomeTutorial",
                               "step01_BuildSquad",
                               "step02_BudgetGiftPopup",
                               "step03_FirstPlayer",
                               "step04_ChooseForward",
                               "step05_AddForward",
                               "step06_CompleteButton",
                               "step07_ChooseCaptain",
                               "step08_SetCaptainButton",
                               "step09_SaveSquadButton",
                               "step10_EarnBudgetPopup",
                               "step11_TeamName",
                               "step12_Crest",
                               "step13_Stadium",
                               "step14_RewardsPopup",
                               "step15_BackButton",
                               "step16_RemainingTime",
                               "step17_WeekPoint",
                               "step18_LeaderboardTopBar",
                               "step19_NavBarStore",
                               "step20_NavBarMatches",
                               "step21_NavBarMissions",
                               "step22_NavBarLeagues"};
    EXPECT_EQ(Reports(), expected);
    // The data stream has each of them once with its index, and what the player chose where the step names it.
    Advance(2s);
    const QStringList records = StreamRecords();
    // The two more are the start and the end of the tutorial, so 23 steps make 25 records.
    // Asserted, since the checks below index into the list.
    ASSERT_EQ(records.size(), expected.size() + 2) << records.join('\n').toStdString();
    // The start shares the number 0 with the welcome's step, and it must come before it.
    EXPECT_EQ(records.front(), "0 tutorial_main_started start");
    // The start takes the first place, so step n is at n + 1: index 5 looks at records[6], which
    // has to begin with "5 tutorial_main_step05_AddForward_completed ".
    for (int index = 0; index < expected.size(); ++index) {
        const QString prefix = QString("%1 tutorial_main_%2_completed ").arg(index).arg(expected[index]);
        EXPECT_TRUE(records[index + 1].startsWith(prefix)) << records[index + 1].toStdString();
    }
    // Takes all from the third word on, so an action that contains spaces, like the team's name,
    // comes back whole.
    const auto actionOf = [&records](int index) { return records[index + 1].section(' ', 2); };
    // The numbers left out are 5, 11, 12 and 13, whose actions carry the player's choice and are
    // checked one by one below.
    for (const int plain : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22})
        EXPECT_EQ(actionOf(plain), "continue") << plain;
    EXPECT_FALSE(actionOf(5).isEmpty());
    EXPECT_NE(actionOf(5), "continue") << "the footballer's name";
    EXPECT_EQ(actionOf(11), "Kuzey Rüzgarı");
    EXPECT_TRUE(actionOf(12).startsWith(R"({"backgroundId":")")) << actionOf(12).toStdString();
    EXPECT_TRUE(actionOf(13).startsWith(R"({"StadiumLogoId":")")) << actionOf(13).toStdString();
    EXPECT_EQ(records.back(), "23 tutorial_main_completed end");
    // The taps through the overlay reached nothing below it but the controls the steps handed over.
    EXPECT_TRUE(PanelHome::Instance()->isVisible());

    Relaunch();
    WaitUntilSignedIn();
    // Leaves the welcome two seconds in which it would have come up, had the server not kept the
    // end of the tutorial.
    Advance(2s);
    EXPECT_FALSE(Find<TutorialGreatRewardsDialog>());
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(InTutorial());
}

// Home's squad card follows the squad that the new player saves after the tutorial.
TEST_F(MainTutorial, AfterTheTutorialHomesCardShowsANewCaptainOnceSaved)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    BuildTheFirstSquad();
    FinishTheProfile();
    TakeTheTour();
    ASSERT_FALSE(InTutorial());
    // Gives the captain's place in the formation on Home's card, or -1 if the card has no squad
    // yet or the squad has no captain. The search starts below Home because the squad screen has a
    // PanelFormation of its own.
    const auto shownCaptain = [] {
        const PanelFormation* pitch = FindBelow<PanelFormation>(PanelHome::Instance()).first();
        if (!pitch->CurrentSquadData())
            return -1;
        const auto& players = pitch->CurrentSquadData()->Players;
        const auto captain = std::ranges::find_if(players, &ReceiveDataGetSquadPlayer::isCaptain);
        return captain == players.end() ? -1 : captain->formationPresetIndex;
    };
    Expect([&] { return shownCaptain() >= 0; }, "the first squad on the card");
    const int before = shownCaptain();

    Await(PanelService::OpenPanel(PanelTypes::CreateTeam));
    WaitFor<PanelCreateTeam>();
    Settle();
    // Any place but the present one will do: a captain at 9 moves to 10, and one anywhere else
    // moves to 9.
    const int after = before == 9 ? 10 : 9;
    SquadService::Instance()->SetPlayerCaptain(after);
    auto* pitch = FindBelow<PanelFormation>(Find<PanelCreateTeam>()).first();
    // The save must succeed, or the card on Home would have no reason to change and the wait at
    // the end would mislead.
    ASSERT_TRUE(Await(pitch->SaveSquadData(false)));
    Settle();
    // The save may or may not bring up a dialog, so it is tapped away if it is there.
    if (Shows(Tr("TXT_DIALOG_BTN_GREAT")))
        Tap(Tr("TXT_DIALOG_BTN_GREAT"));
    LeaveScreen(PanelTypes::CreateTeam);
    // A wait and not a check, as the card is refreshed some time after Home is back in front.
    Expect([&] { return shownCaptain() == after; }, "the new captain on the card");
}

TEST_F(MainTutorial, APlayerWhoLeftAfterNamingTheTeamGoesOnWithTheCrest)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    BuildTheFirstSquad();
    NameTheTeam();
    Relaunch();
    WaitUntilSignedIn();
    // Taken after the new launch and compared at the end: the resumed run has the squad already
    // and must not hand out the budget again.
    const int budgetGifts = int(Reports().count("step02_BudgetGiftPopup"));
    TapTheWelcome();
    // With the squad saved, the welcome leads straight to the squad screen, without Home's step in
    // between.
    WaitFor<PanelCreateTeam>();
    ChooseTheLooks();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
    EXPECT_EQ(Reports().count("step02_BudgetGiftPopup"), budgetGifts);
}

TEST_F(MainTutorial, APlayerWithoutASquadIsLedThroughItAndOnToWhatIsMissing)
{
    // A name, a crest and a stadium, but no squad: the squad comes first, then the way back.
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::LooksOnly));
    BuildTheFirstSquad();
    // The looks are already there, so the steps for the name, the crest and the stadium are left
    // out and the back button follows the save.
    TapStep("TUTORIAL_CREATE_TEAM_13", [] { return PanelCreateTeam::Instance()->BackButton(); });
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    // The stadium was never chosen here, so the tour's end tells the server.
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

TEST_F(MainTutorial, APlayerWithANameButNoSquadGoesOnFromTheSaveToTheCrest)
{
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::NameOnly));
    BuildTheFirstSquad();
    ChooseTheLooks();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    // A step that is left out is not reported either.
    EXPECT_FALSE(Reports().contains("step11_TeamName"));
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

TEST_F(MainTutorial, AStadiumWithoutACrestLeadsThroughTheCrestThenBack)
{
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::Stadium));
    TapTheWelcome();
    WaitFor<PanelCreateTeam>();
    // The back button waits for the crest rather than laying its overlay over the crest's.
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_10"; }, "the crest's step");
    Settle();
    // Counts the overlays in the scene, as the manager's active one alone would not show a second
    // lying over it.
    EXPECT_EQ(FindAll<TutorialMask>().size(), 1);
    // The popup's report belongs to the moment when the looks are complete. The stadium alone must
    // not set it off, and the crest below then does so once.
    EXPECT_FALSE(Reports().contains("step14_RewardsPopup"));
    TapEditorSave<DialogSetArma>("TUTORIAL_CREATE_TEAM_10");
    TapStep("TUTORIAL_CREATE_TEAM_13", [] { return PanelCreateTeam::Instance()->BackButton(); });
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    EXPECT_EQ(Reports().count("step12_Crest"), 1);
    EXPECT_EQ(Reports().count("step14_RewardsPopup"), 1);
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

TEST_F(MainTutorial, WithEverythingChosenOnlyTheTourIsLeft)
{
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::Tour));
    TapTheWelcome();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    // The tour runs on Home and its bar, so the squad screen is never opened.
    EXPECT_FALSE(Find<PanelCreateTeam>());
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

// The session's data said the tutorial was ahead; its end in this session counts as well.
TEST_F(MainTutorial, TheGuideReplaysTheTourRightAfterTheFirstTutorial)
{
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::Tour));
    TapTheWelcome();
    TakeTheTour();
    TapField("guideButton");
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_HOME_2"; }, "the replay's first step");
}

TEST_F(MainTutorial, ARejectedTeamNameKeepsItsDialogAndTheCrestWaitsForAnAcceptedOne)
{
    LaunchSignedIn(server.NewTutorialPlayer(devserver::TutorialPoint::Saved));
    TapTheWelcome();
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_9"; }, "the name's step");
    Settle();
    Tap(Field("iFPrompt"));
    Type("Kuzey Rüzgarı");
    // The failure holds for one request, so the second try with the same name goes through.
    server.Fail(Opcodes::SetUsername, 0, devserver::Times::Once);
    // Tapped directly, since the step is meant to stay open.
    Tap(DialogUsernameChanging::Instance()->GetButton());
    auto* warning = WaitFor<DialogOkay>();
    Settle();
    Shot("tutorial-name-taken");
    EXPECT_TRUE(DialogUsernameChanging::Instance());
    EXPECT_FALSE(DialogSetArma::Instance());
    EXPECT_FALSE(Reports().contains("step11_TeamName"));
    // The warning answers to its button above the overlay.
    Tap(warning->BtnOk());
    WaitUntilGone<DialogOkay>();
    // The text typed before is still in the field, so pressing the button again is enough.
    TapStep("TUTORIAL_CREATE_TEAM_9", [] { return DialogUsernameChanging::Instance()->GetButton(); });
    WaitUntilGone<DialogUsernameChanging>();
    ChooseTheLooks();
    TakeTheTour();
    // The refused try was not reported, so the name's step is counted once for its two presses.
    EXPECT_EQ(Reports().count("step11_TeamName"), 1);
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

TEST_F(MainTutorial, AGuideStillQueuedAtASignOutLeavesNoReplayMark)
{
    LaunchSignedIn();
    // A notice holds the queue, so that the guide waits behind it.
    server.Announce({0});
    Advance(300ms);
    Tap(Tr("TXT_NAVBAR_HOME"));
    WaitFor<DialogPublicNotice>();
    // The mark is set as soon as the guide is asked for, while its tour still waits in the queue.
    // The assertion makes sure that there is a mark for the sign-out to clear.
    TutorialManager::Instance()->TriggerHomeTutorial();
    ASSERT_TRUE(TutorialFlags::Instance()->GuideButtonClicked());
    Await(SignOut());
    Frames(2);
    // Else the next account's first tutorial, in this same run, would count as a replay and report nothing.
    EXPECT_FALSE(TutorialFlags::Instance()->GuideButtonClicked());
}

TEST_F(MainTutorial, AFailedAutoCompleteTakesTheOverlayAway)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    // Set up before the run begins, so that the refusal is waiting when the button is tapped.
    server.Fail(Opcodes::AutoFillSquad, EnumNumber(AutoFillSquadErrorCodes::InsufficientBudget),
                devserver::Times::Once);
    BuildTheFirstSquadUpTo("TUTORIAL_CREATE_TEAM_4");
    // The steps that follow need a full squad. After the refusal the overlay must go, or it would
    // keep the player from the error dialog.
    Expect([] { return !Overlay(); }, "the overlay to go");
    EXPECT_TRUE(Find<DialogOkay>());
}

TEST_F(MainTutorial, ARefusedSaveCanBeAnsweredAndTheNextSaveGoesOn)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    // One refusal, so that the save pressed again below succeeds.
    server.Fail(Opcodes::SetSquad, EnumNumber(SetSquadErrorCodes::SquadIsNotValid), devserver::Times::Once);
    BuildTheFirstSquadUpTo("TUTORIAL_CREATE_TEAM_7");
    Expect([this] { return Find<DialogOkay>() && Find<DialogOkay>()->BtnOk(); }, "the save's error dialog");
    Settle();
    Tap(Find<DialogOkay>()->BtnOk());
    WaitUntilGone<DialogOkay>();
    EXPECT_TRUE(InTutorial());
    // The step has already been tapped, so the button is pressed without an overlay pointing at
    // it, and the tutorial has to go on from there by itself.
    Tap(PanelCreateTeam::Instance()->SaveButton());
    TapStep("TUTORIAL_CREATE_TEAM_8", [this] {
        const auto* dialog = Find<TutorialPointRewardDialog>();
        return dialog && dialog->Revealed() ? dialog->GetButton() : nullptr;
    });
    FinishTheProfile();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    // Two presses of the save button, one of them refused, make one report.
    EXPECT_EQ(Reports().count("step09_SaveSquadButton"), 1);
}

TEST_F(MainTutorial, AForcedNoticeInTheMiddleEndsItAndGivesTheScreenBack)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    BuildTheFirstSquadUpTo("TUTORIAL_CREATE_TEAM_1");
    // The overlay of the next step is awaited, so that the notice falls on a step in progress and
    // not between two.
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_3"; }, "the forward's step");
    server.ForceNotice(PopupType::Generic);
    // A QPointer, because the end of the notice is seen by its turning null.
    const QPointer notice = WaitFor<DialogPublicForceNotification>();
    Frames(2);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_FALSE(InTutorial());
    EXPECT_TRUE(Stage::Instance()->Canvas()->isEnabled());
    Tap(Field("btnSecond", notice));
    Expect([notice] { return !notice; }, "the end of the notice");

    // The run has ended: the forward's card opens the list with no step over it, and the tutorial shows no more.
    Tap(PanelCreateTeam::Instance()->FormationPanel().GetFirstForwardPlayer());
    WaitFor<PanelPlayerSelection>();
    Advance(2s);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_FALSE(InTutorial());
    // The notice has ended the tutorial for good, not paused it.
    EXPECT_TRUE(TutorialFlags::Instance()->IsMainTutorial());
}

TEST_F(MainTutorial, WithoutTheWayBackPointedAtThePlayerLeavesByTheBackButtonAndTheTourGoesOn)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    BuildTheFirstSquad();
    NameTheTeam();
    TapEditorSave<DialogSetArma>("TUTORIAL_CREATE_TEAM_10");
    // The squad screen has lost its header, so the step after the stadium has nothing to point at.
    QQuickItem* header = PanelCreateTeam::Instance()->BackButton();
    // Climbs from the back button through its parents to the header that holds it. If there were
    // none, the loop would end with null, which the assertion catches.
    while (header && !qobject_cast<TitleHeaderView*>(header))
        header = header->parentItem();
    ASSERT_TRUE(header);
    Destroy(header);
    TapEditorSave<DialogSetStadium>("TUTORIAL_CREATE_TEAM_11");
    WaitUntilGone<DialogSetStadium>();
    Frames(2);
    // An overlay without a target would block the screen with nothing to tap, so the step is left
    // out and logged.
    EXPECT_FALSE(Find<TutorialMask>()) << "nothing stands between the player and the screen";
    EXPECT_EQ(Logged("The way back to Home cannot be shown"), 1);

    // The squad screen's own way out, as its back button takes it.
    PanelCreateTeam::Instance()->DeActivate();
    // The tour does not depend on that step's tap: it has to start once the player is back on Home
    // by whatever way.
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

TEST_F(MainTutorial, AReplayStoppedByARestartLeavesNoMarkOfIt)
{
    LaunchSignedIn();
    TapField("guideButton");
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_HOME_2"; }, "the replay's first step");
    // The replay has set the guide's mark and put up an overlay, and the restart must clear both.
    Restart();
    Settle();
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(InTutorial());
    EXPECT_FALSE(TutorialFlags::Instance()->GuideButtonClicked());
}

TEST_F(MainTutorial, TheGuideBringsWhatItPointsAtOnAHomeScrolledDownIntoSight)
{
    LaunchSignedIn();
    ScrollView& page = Require(FindBelow<ScrollView>(PanelHome::Instance()).value(0), "Home's page");
    // True if the whole of the item lies inside the visible part of the page, after mapping its
    // rectangle into the page's coordinates.
    const auto inSight = [&page](const QQuickItem* item) {
        return QRectF(0, 0, page.width(), page.height()).contains(item->mapRectToItem(&page, item->boundingRect()));
    };
    page.SetScrollPosition(page.ContentSize());
    Settle();
    // Makes sure that the page really hides the button; otherwise the test would pass without any
    // scrolling by the guide.
    ASSERT_FALSE(inSight(HomeButton()));
    TapField("guideButton");
    // Steps of Home's page, each looked at where the overlay shows it: the player taps it without scrolling.
    for (const char* step : {"TUTORIAL_HOME_2", "TUTORIAL_HOME_3"}) {
        Expect([step] { return Overlay() && Overlay()->Step().text == step; }, step);
        Settle();
        const std::optional<QRectF> hole = Overlay()->FingerHole();
        ASSERT_TRUE(hole) << step;
        // The hole is in the overlay's own coordinates. It is mapped to the page for this check
        // and to the canvas for the tap below.
        const QRectF shown = Overlay()->mapRectToItem(&page, *hole);
        EXPECT_TRUE(QRectF(0, 0, page.width(), page.height()).contains(shown)) << step << " at " << shown.y();
        // Tapped at the place shown and not through the control, so that the test itself cannot
        // bring it into view.
        TapAt(Overlay()->mapToItem(Stage::Instance()->Canvas(), hole->center()));
    }
}

TEST_F(MainTutorial, TheGuideReplaysTheTourWithoutReports)
{
    LaunchSignedIn();
    // The entries written so far, as the replay must add none to them.
    const auto before = Reports();
    TapField("guideButton");
    Expect([] { return InTutorial(); }, "the replay");
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    EXPECT_EQ(Reports(), before);
    // This player's tutorial was over before the replay, so its end is not told to the server.
    EXPECT_EQ(server.Count(Opcodes::TutorialIsOver), 0);
    // Once over, the replay leaves no mark that would silence a first tutorial later in this run of the app.
    EXPECT_FALSE(TutorialFlags::Instance()->GuideButtonClicked());
}

TEST_F(MainTutorial, ARestartOrASignOutHalfWayLeavesNothingBehind)
{
    LaunchSignedIn(server.NewTutorialPlayer());
    TapTheWelcome();
    TapStep("TUTORIAL_HOME_1", HomeButton);
    // The run has left Home and stands over the budget's dialog when the restart comes.
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_1"; }, "the budget step");
    Restart();
    Settle();
    // It starts again from the welcome, and only one run goes on.
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_HOME_0"; }, "the welcome again");
    BuildTheFirstSquad();
    FinishTheProfile();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    // If the interrupted run had gone on next to the new one, the save would have been reported
    // twice.
    EXPECT_EQ(Reports().count("step09_SaveSquadButton"), 1);
}

TEST_F(MainTutorial, ASignOutHalfWayLeavesNothingBehindAndTheNextSignInTeachesItAll)
{
    // Kept in a variable because the same player signs in twice.
    const devserver::Player player = server.NewTutorialPlayer();
    LaunchSignedIn(player);
    TapTheWelcome();
    TapStep("TUTORIAL_HOME_1", HomeButton);
    Expect([] { return Overlay() && Overlay()->Step().text == "TUTORIAL_CREATE_TEAM_1"; }, "the budget step");
    Await(SignOut());
    Frames(2);
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(InTutorial());
    // The completed steps are held by the manager, which outlives the session. Left there, they
    // could count for the next player to sign in.
    EXPECT_TRUE(TutorialManager::Instance()->CompletedSteps().isEmpty());

    Quit();
    LaunchSignedIn(player);
    // The whole way from the welcome is walked again, as nothing of the first try was saved on the
    // server.
    BuildTheFirstSquad();
    FinishTheProfile();
    TakeTheTour();
    EXPECT_FALSE(InTutorial());
    EXPECT_EQ(server.Requests<Opcodes::TutorialIsOver>(), std::vector<OptionalText>{"Main"});
}

} // namespace
} // namespace kestrova
