#include "screens/tutorial_main/MainTutorialTourItems.h"

#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/tutorial_main/MainTutorialStep.h"
#include "session/GameManager.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

using namespace TutorialConstants;
using namespace MainTutorialStep;

namespace {

PanelHome* Home()
{
    return StandalonePanelService::TryGetPanel<PanelHome>();
}

/// Points at a place of Home's header and waits for the tap on it.
Task<> TourHeader(QQuickItem* target, QString stepId, QString stepName, CancellationToken token)
{
    const QPointer<TutorialMask> mask = co_await Show(stepId, {target});
    co_await AwaitTap(mask, token, [stepName] { Report(stepName); });
}

} // namespace

Task<> MainTutorial16_PanelHomeTimer::ExecuteAsync(CancellationToken cancellationToken)
{
    // A replay, and a user with nothing left to do on the squad screen, start from Home; the others come back from the
    // squad screen by its back button.
    const bool fromHome =
        TutorialFlags::Instance()->GuideButtonClicked() || (HasLooks() && !PanelCreateTeam::Instance());
    if (fromHome) {
        co_await Until(HasHome, cancellationToken);
    } else {
        // A player who leaves by the screen's own back button, as one must when the step could not point at it, is
        // back on Home too.
        co_await Until(
            [] {
                const PanelCreateTeam* screen = PanelCreateTeam::Instance();
                return !screen || screen->TutorialBackButtonClicked;
            },
            cancellationToken);
    }
    if (PanelCreateTeam* screen = PanelCreateTeam::Instance())
        screen->DeActivate();
    co_await Until(HasHome, cancellationToken);
    PanelHome* home = Home();
    if (!home)
        co_return;
    home->Activate();
    const QPointer<TutorialMask> mask = co_await Show(TUTORIAL_HOME_2, {home->CreateTeamButtonObject()});
    Report(BACK_BUTTON);
    co_await AwaitTap(mask, cancellationToken, [] { Report(REMAINING_TIME); });
}

Task<> MainTutorial17_PanelHomeTactics::ExecuteAsync(CancellationToken cancellationToken)
{
    co_await Until(HasHome, cancellationToken);
    if (const PanelHome* home = Home())
        co_await TourHeader(home->GetHeader()->GetTacticsButtonObject(), TUTORIAL_HOME_3, WEEK_POINT,
                            cancellationToken);
}

Task<> MainTutorial18_PanelHomeRanking::ExecuteAsync(CancellationToken cancellationToken)
{
    co_await Until(HasHome, cancellationToken);
    if (const PanelHome* home = Home())
        co_await TourHeader(home->GetHeader()->GetLeaderboardArea(), TUTORIAL_HOME_4, LEADERBOARD_TOP_BAR,
                            cancellationToken);
}

Task<> MainTutorialNavbarItem::ExecuteAsync(CancellationToken cancellationToken)
{
    if (_button.waitsForBarOnly)
        co_await Until([] { return Navbar::Instance() != nullptr; }, cancellationToken);
    else
        co_await Until(HasHome, cancellationToken);
    const Navbar* bar = Navbar::Instance();
    QQuickItem* button = bar ? bar->GetNavbarButton(_button.type) : nullptr;
    if (!button)
        throw Error("Tutorial mask is null");
    const QPointer<TutorialMask> mask = co_await Show(_button.stepId, {button});
    co_await AwaitTap(
        mask, cancellationToken, [this] { OnTapped(); }, [this] { AfterTap(); });
}

void MainTutorialNavbarItem::OnTapped() const
{
    Report(_button.stepName);
}

MainTutorial19_NavbarStore::MainTutorial19_NavbarStore()
    : MainTutorialNavbarItem({NavbarButtonType::Store, TUTORIAL_NAV_BOTTOM_BAR_1, NAV_BAR_STORE, true})
{}

MainTutorial20_NavbarMatches::MainTutorial20_NavbarMatches()
    : MainTutorialNavbarItem({NavbarButtonType::Tournament, TUTORIAL_NAV_BOTTOM_BAR_2, NAV_BAR_MATCHES})
{}

MainTutorial21_NavbarMissions::MainTutorial21_NavbarMissions()
    : MainTutorialNavbarItem({NavbarButtonType::Missions, TUTORIAL_NAV_BOTTOM_BAR_3, NAV_BAR_MISSIONS})
{}

MainTutorial22_NavbarLeagues::MainTutorial22_NavbarLeagues()
    : MainTutorialNavbarItem({NavbarButtonType::Leagues, TUTORIAL_NAV_BOTTOM_BAR_4, NAV_BAR_LEAGUES})
{}

void MainTutorial22_NavbarLeagues::OnTapped() const
{
    TutorialManager* manager = TutorialManager::Instance();
    if (!TutorialFlags::Instance()->GuideButtonClicked()) {
        MainTutorialNavbarItem::OnTapped();
        if (manager)
            manager->SendMainTutorialEnd();
    }
    // A user who never reached the stadium step has not told the server yet.
    if (manager && !TutorialFlags::Instance()->IsMainTutorial())
        manager->CompleteTutorialToServer();
    TutorialFlags::Instance()->SetTutorialArmaSetted(true);
    TutorialFlags::Instance()->SetTutorialStadiumSetted(true);
}

// After the run has ended, so that a replay, whose end sets the tutorial's state, ends in the game's.
void MainTutorial22_NavbarLeagues::AfterTap() const
{
    TutorialManager::Instance()->SetGameState(GameState::Game);
}

} // namespace kestrova
