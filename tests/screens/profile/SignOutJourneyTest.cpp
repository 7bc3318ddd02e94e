#include "ProfileJourney.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/SquadService.h"
#include "screens/onboarding/email/PanelEmailSignIn.h"
#include "screens/onboarding/entry/PanelOnset.h"
#include "screens/popups/queue/InitialPanelReferrer.h"
#include "screens/profile/points/PointCalculationController.h"

namespace kestrova {
namespace {

constexpr auto Address = "ece@kestrova.test";
constexpr auto Password = "Korner7!";

class SignOutJourney : public ProfileJourney
{
public:
    void Fill(const char* field, const QString& text)
    {
        TapField(field);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        Type(text);
    }
};

TEST_F(SignOutJourney, AnotherPlayerSigningInOnTheSameConnectionFindsNothingOfTheFirst)
{
    server.NewEmailPlayer(Address, Password, true);
    const devserver::Player other = server.NewPlayer();
    LaunchSignedIn();
    const QString firstName = UserManager::Instance()->AccountDetails().Username();
    OpenOwnTeamDetails();
    OpenTeamOf(other.id);
    EXPECT_FALSE(Profile()->IsMine());
    StandalonePanelService::CurrentStandalonePanel()->DeActivate();
    Settle();

    OpenOwnProfileTab();
    const int connections = server.ConnectionCount();
    TapField("btnSignOut");
    WaitFor<PanelOnset>(30s);
    Settle();
    EXPECT_FALSE(LocalPrefs::TryGet("Token"));
    EXPECT_FALSE(LocalPrefs::TryGet("Udid"));
    EXPECT_FALSE(SquadService::Instance()->IsReady());
    EXPECT_FALSE(InitialPanelReferrer::Instance()->isPublicNoticeDialog);
    EXPECT_EQ(UserManager::Instance()->LegendState(), LegendState::Default);
    EXPECT_EQ(server.ConnectionCount(), connections);

    TapField("btnEMail");
    WaitFor<PanelEmailSignIn>();
    Settle();
    Fill("iFeMail", Address);
    Fill("iFPassword", Password);
    TapField("btnSignIn");
    WaitUntilSignedIn();
    const QString secondName = UserManager::Instance()->AccountDetails().Username();
    EXPECT_NE(secondName, firstName);
    OpenOwnTeamDetails();
    EXPECT_EQ(TextOf("txtTeamName"), secondName);
    EXPECT_EQ(Profile()->Data().userId, UserManager::Instance()->UserId());
    EXPECT_FALSE(Shows(firstName));
}

TEST_F(SignOutJourney, HomesWeeklyPointCountsToEachNewValue)
{
    LaunchSignedIn();
    auto* widget = WaitFor<PointCalculationController>();
    Settle();
    EXPECT_TRUE(widget->IsFollowing());
    const QString shown = QString::number(UserManager::Instance()->RankingDetails().WeeklyPoint());
    Expect([&] { return TextOfPart(widget, "weeklyPointText") == shown; }, "the weekly point");
    UserManager::Instance()->RankingDetails().SetWeeklyPoint(1234);
    Frames(3);
    EXPECT_NE(TextOfPart(widget, "weeklyPointText"), "1,234") << "it counts";
    Expect([&] { return TextOfPart(widget, "weeklyPointText") == "1,234"; }, "the new point");

    widget->setVisible(false);
    Frames(2);
    EXPECT_FALSE(widget->IsFollowing());
    UserManager::Instance()->RankingDetails().SetWeeklyPoint(7);
    Frames(60);
    EXPECT_EQ(TextOfPart(widget, "weeklyPointText"), "1,234");
}

} // namespace
} // namespace kestrova
