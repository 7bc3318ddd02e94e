/*
 * Opens the reward dialogs one at a time over a signed-in session and drives them by taps,
 * screenshots and advanced time. The fixture's constructor launches the session, so a test body
 * begins with the app ready. Most tests create a dialog through PanelService, let its animation
 * run for a set time, then accept it and wait until it is gone. The budget tests also depend on
 * NewUserAnnouncement, whose amount the dialog reads for its title.
 */
#include "screens/rewards/ProtectionRewardDialog.h"
#include "screens/rewards/TutorialBudgetDialog.h"
#include "screens/rewards/TutorialGreatRewardsDialog.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "session/notices/NewUserAnnouncement.h"
#include "support/journey/FakeSquadScreen.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

struct RewardDialogsTest : Journey
{
    RewardDialogsTest() { LaunchSignedIn(); }

    template <class Gift>
    void OpenAndAccept(const QString& name)
    {
        // A QPointer turns null when the dialog is destroyed, so the assertion after the early tap
        // can tell whether that tap closed it, and stops before a dead pointer is used.
        const QPointer<Gift> dialog = PanelService::CreateDialog<Gift>();
        Shot(name + "-ball", 400ms);
        TapAt(CentreOf(dialog->OkButtonObject()));
        Shot(name, 1.3s);
        ASSERT_TRUE(dialog) << "the button was in reach before the prize";
        Tap(dialog->OkButtonObject());
        WaitUntilGone<Gift>();
    }
};

TEST_F(RewardDialogsTest, TheButtonIsOutOfReachUntilThePrizeIsThere)
{
    OpenAndAccept<ProtectionRewardDialog>("reward-protection");
    OpenAndAccept<LegendRewardDialog>("reward-legend");
    OpenAndAccept<TutorialPointRewardDialog>("reward-points");
    OpenAndAccept<TutorialBudgetDialog>("reward-no-budget");
}

TEST_F(RewardDialogsTest, NoBudgetIsPromisedWithoutAnAnnouncement)
{
    EXPECT_EQ(PanelService::CreateDialog<TutorialBudgetDialog>()->Title(),
              Format(Tr("SQUAD_SAVED_INFO_POPUP_TITLE"), "€0"));
}

TEST_F(RewardDialogsTest, TheBudgetFliesToTheSquadScreenUnlessAcceptedFirst)
{
    auto* screen = CreateBare<FakeSquadScreen>(Stage::Instance()->LayerItem(Layer::Screens));
    screen->budgetText->setPosition({900, 300});
    // The amount has to be in place before the dialog is created, since the title is checked
    // straight away: 5'000'000 reads as €5M.
    NewUserAnnouncement::Instance()->Budget = 5'000'000;
    auto* dialog = PanelService::CreateDialog<TutorialBudgetDialog>();
    EXPECT_EQ(dialog->Title(), Format(Tr("SQUAD_SAVED_INFO_POPUP_TITLE"), "€5M"));
    Shot("reward-budget", 2.5s);
    const QQuickItem* flying = Field("flyingAmount");
    Advance(1s);
    // Some 3.5 s after opening, the flying amount must lie within 2 units of the budget text,
    // which has been retyped once by then.
    EXPECT_LT(QLineF(CentreOf(flying), CentreOf(screen->budgetText)).length(), 2);
    EXPECT_EQ(screen->retypes, 1);
    TapField("okButton");
    WaitUntilGone<TutorialBudgetDialog>();
    EXPECT_TRUE(screen->budgetText->childItems().isEmpty());

    // The same screen serves the second run, so the count starts again from zero. Accepting at 1.6
    // s cuts in early, yet the budget must still be retyped exactly once.
    screen->retypes = 0;
    PanelService::CreateDialog<TutorialBudgetDialog>();
    Advance(1.6s);
    TapField("okButton");
    Advance(3s);
    EXPECT_EQ(screen->retypes, 1);
}

TEST_F(RewardDialogsTest, TheWeeklyPointsLeadToTheMissions)
{
    // Registers a plain DialogOkay for the missions, so its appearance shows that the button led
    // there.
    Providers::Plain<DialogOkay>(PanelTypes::Missions);
    PanelService::CreateDialog<TutorialPointRewardDialog>()->SetSquadDialogConfigs();
    Shot("reward-weekly", 2s);
    TapField("panelButton");
    WaitFor<DialogOkay>();
    WaitUntilGone<TutorialPointRewardDialog>();
}

TEST_F(RewardDialogsTest, TheNewestWelcomeIsTheOneFound)
{
    // This earlier dialog stays open underneath, so that Instance() has two to choose from. The
    // handler is attached to the second alone, so the tap must reach that one.
    PanelService::CreateDialog<TutorialGreatRewardsDialog>();
    auto* welcome = PanelService::CreateDialog<TutorialGreatRewardsDialog>();
    bool accepted = false;
    welcome->BtnOkClicked.Subscribe(&owner, [&] { accepted = true; });
    Shot("reward-welcome");
    EXPECT_EQ(TutorialGreatRewardsDialog::Instance(), welcome);
    TapField("okButton");
    WaitUntilGone<TutorialGreatRewardsDialog>();
    EXPECT_TRUE(accepted);
}

} // namespace

} // namespace kestrova
