/*
 * Builds the step lists of the feature screens' tutorials and hands them to TutorialManager under
 * their sequence names. The lists are made at registration, before the screens need to exist, so
 * the steps hold callbacks that look the screen up when their turn comes. In tutorials of two
 * steps the first keeps its overlay and reports nothing, and the last carries the server name and
 * the flag that mark the tutorial done.
 */
#include "engine/controls/ScrollArea.h"
#include "game/store/PurchaseManager.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/fan_league/PanelFanLeague.h"
#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "screens/home/topbar/NavbarTopHome.h"
#include "screens/leagues/PanelLeagues.h"
#include "screens/match_centre/PanelMatchCenter.h"
#include "screens/missions/PanelMissions.h"
#include "screens/predictions/PanelSeer.h"
#include "screens/quiz/PanelQuiz.h"
#include "screens/store/PanelStore.h"
#include "screens/tutorial/FeatureTutorialItems.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

using namespace TutorialConstants;
using Targets = std::pair<QList<QQuickItem*>, QQuickItem*>;

// Has the shape of a step's ready and present callbacks, so it can be passed by name without a
// lambda.
template <class T>
bool IsOpen()
{
    return StandalonePanelService::TryGetPanel<T>() != nullptr;
}

/// The bottom bar's mark of the screen in front.
Targets CurrentSelection()
{
    // A missing bar and a bar without a selection both end up as null, so Require handles them
    // alike. The second value is null because this step has no finger.
    const Navbar* bar = Navbar::Instance();
    return {{&Require(bar ? bar->GetCurrentSelection() : nullptr, "The bottom bar")}, nullptr};
}

// No cut-out and no finger, the same as ShowStep uses for a step without targets.
Targets Bare()
{
    return {};
}

// Lets the lists below name just the fields that a step needs. The rest keep their defaults, such
// as no wait and an overlay that closes on the tap.
std::shared_ptr<SequenceItem> Click(FeatureStep step)
{
    return std::make_shared<FeatureTutorialClick>(std::move(step));
}

// Both are needed: the panel for the targets, and the purchase manager before either store step is
// shown.
bool StoreReady()
{
    return PanelStore::Instance() && PurchaseManager::Instance();
}

// The tap on the first step leads to the scroll step, whose end sets the flag, tells the server
// and raises TutorialFinished.
Sequence::Items StoreTutorial()
{
    return {
        Click(
            {.stepId = TUTORIAL_PANEL_STORE_1, .ready = StoreReady, .targets = CurrentSelection, .overlayStays = true}),
        std::make_shared<FeatureTutorialScroll>(
            FeatureStep{.stepId = TUTORIAL_PANEL_STORE_2,
                        .ready = StoreReady,
                        .targets =
                            [] {
                                // Read without a check, since StoreReady has just held. The view
                                // is both cut out and pointed at.
                                QQuickItem* packs = PanelStore::Instance()->GetMiddleView();
                                return Targets{{packs}, packs};
                            },
                        .reportedName = "PanelStore",
                        .finish = &TutorialFlags::SetIsPanelStoreTutorial},
            [] { return qobject_cast<ScrollArea*>(PanelStore::Instance()->GetMiddleView()); },
            [] { return &PanelStore::Instance()->ScrollEventActionTutorialPanelStore; },
            [] { PanelStore::TutorialFinished.Raise(); })};
}

// One panel serves both leagues, so the wait asks for the right league as well as for the panel.
// With false it waits until IsManLeague is false, then reports "PanelWomenLeague" and sets the
// woman league's flag.
Sequence::Items SeerTutorial(bool manLeague)
{
    return {Click(
        {.stepId = manLeague ? TUTORIAL_PANEL_MAN_SEER_1 : TUTORIAL_PANEL_WOMAN_SEER_1,
         .ready = [manLeague] { return PanelSeer::Instance() && PanelSeer::Instance()->IsManLeague() == manLeague; },
         .targets = Bare,
         .reportedName = manLeague ? "PanelSeer" : "PanelWomenLeague",
         .finish =
             manLeague ? &TutorialFlags::SetIsPanelSeerTutorial : &TutorialFlags::SetIsPanelWomanLeagueTutorial})};
}

// A single step, so it carries the report itself and its tap closes the overlay.
Sequence::Items QuizTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_10_10_1,
                   .ready = IsOpen<PanelQuiz>,
                   .targets = Bare,
                   .reportedName = "PanelTenToTen",
                   .finish = &TutorialFlags::SetIsPanelQuizTutorial})};
}

// Null while the missions screen isn't open, so callers have to check it or rely on a step's
// present.
PanelMissions* Missions()
{
    return StandalonePanelService::TryGetPanel<PanelMissions>();
}

// The second step waits for the purchase manager too. If the panel closes while the mask is being
// made, the list and the event come back null, and the scroll step turns that into an error.
Sequence::Items MissionTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_MISSION_1,
                   .ready = IsOpen<PanelMissions>,
                   .targets = CurrentSelection,
                   .overlayStays = true}),
            std::make_shared<FeatureTutorialScroll>(
                FeatureStep{.stepId = TUTORIAL_PANEL_MISSION_2,
                            .ready = [] { return IsOpen<PanelMissions>() && PurchaseManager::Instance(); },
                            .present = IsOpen<PanelMissions>,
                            .targets =
                                [] {
                                    // Missions() isn't checked here because present is asked just
                                    // before the targets and ends the step when the panel is gone.
                                    QQuickItem* list = Missions()->GetMidLayout();
                                    return Targets{{list}, list};
                                },
                            .reportedName = "PanelMission",
                            .finish = &TutorialFlags::SetIsPanelMissionsTutorial},
                [] { return Missions() ? Missions()->ScrollList() : nullptr; },
                [] { return Missions() ? &Missions()->ScrollEventActionTutorial : nullptr; })};
}

// Null while the match centre isn't open. Both steps of its tutorial use that as their present
// test.
PanelMatchCenter* MatchCenter()
{
    return StandalonePanelService::TryGetPanel<PanelMatchCenter>();
}

// Neither step has a ready, so nothing is waited for: if the match centre isn't open when a step's
// turn comes, the step ends quietly.
Sequence::Items MatchTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_MATCHES_1,
                   .present = [] { return MatchCenter() != nullptr; },
                   .targets =
                       [] {
                           // Relies on present having found the panel. The button is cut out
                           // without a finger.
                           return Targets{{MatchCenter()->GetFixtureButton()}, nullptr};
                       },
                   .overlayStays = true}),
            Click({.stepId = TUTORIAL_PANEL_MATCHES_2,
                   .present = [] { return MatchCenter() != nullptr; },
                   .targets =
                       [] {
                           // The same order applies here, as the screen may have closed since the
                           // first step.
                           return Targets{{MatchCenter()->GetMatchButton()}, nullptr};
                       },
                   .reportedName = "PanelMatchCenter",
                   .finish = &TutorialFlags::SetIsPanelMatchesTutorial})};
}

PanelLeagues* Leagues()
{
    return StandalonePanelService::TryGetPanel<PanelLeagues>();
}

// Each step waits for the screen and then checks it once more. Unlike the other tutorials, the
// last step also keeps its overlay after the tap, although it already reports the end.
Sequence::Items LeagueTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_LEAGUE_1,
                   .ready = IsOpen<PanelLeagues>,
                   .present = IsOpen<PanelLeagues>,
                   .targets =
                       [] {
                           // The join button comes first and the create button second, each in a
                           // step of its own.
                           return Targets{{Leagues()->GetJoinLeagueButton()}, nullptr};
                       },
                   .overlayStays = true}),
            Click({.stepId = TUTORIAL_PANEL_LEAGUE_2,
                   .ready = IsOpen<PanelLeagues>,
                   .present = IsOpen<PanelLeagues>,
                   .targets =
                       [] {
                           return Targets{{Leagues()->GetCreateLeagueButton()}, nullptr};
                       },
                   .reportedName = "PanelLeague",
                   .finish = &TutorialFlags::SetIsPanelLeagueTutorial,
                   .overlayStays = true})};
}

// Waits for the screen without a present test, which it can do because Bare reads nothing from the
// panel.
Sequence::Items FanLeagueTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_FAN_LEAGUE_1,
                   .ready = IsOpen<PanelFanLeague>,
                   .targets = Bare,
                   .reportedName = "PanelFanLeague",
                   .finish = &TutorialFlags::SetIsPanelFanLeagueTutorial})};
}

// Has neither a wait nor a test, so it shows as soon as the sequence reaches it. Whoever starts
// the sequence has to have the screen in place.
Sequence::Items TournamentTutorial()
{
    return {Click({.stepId = TUTORIAL_PANEL_ONE_ONE_1,
                   .targets = Bare,
                   .reportedName = "PanelOneOnOne",
                   .finish = &TutorialFlags::SetIsPanelOnOneOnTutorial})};
}

} // namespace

// TutorialManager has to exist before this runs, since its instance is used without a check. The
// step objects are created here once and handed over to the manager.
void RegisterTutorialFeature(ServiceStack&)
{
    TutorialManager& manager = *TutorialManager::Instance();
    manager.SetSequence(TutorialSequences::StoreTutorial, StoreTutorial());
    // The flag picks the league: true builds the man league's step and false the woman league's.
    manager.SetSequence(TutorialSequences::ManTutorial, SeerTutorial(true));
    manager.SetSequence(TutorialSequences::WomanTutorial, SeerTutorial(false));
    manager.SetSequence(TutorialSequences::QuizTutorial, QuizTutorial());
    manager.SetSequence(TutorialSequences::MissionTutorial, MissionTutorial());
    manager.SetSequence(TutorialSequences::MatchTutorial, MatchTutorial());
    manager.SetSequence(TutorialSequences::LeagueTutorial, LeagueTutorial());
    manager.SetSequence(TutorialSequences::FanLeagueTutorial, FanLeagueTutorial());
    manager.SetSequence(TutorialSequences::TournamentTutorial, TournamentTutorial());

    // Both subscriptions are tied to the manager, while the handlers look up its instance when the
    // event comes and capture nothing.
    PanelHome::QueueingTutorials.Subscribe(&manager, [] { TutorialManager::Instance()->AddTutorialQueues(); });
    NavbarTopHome::HomeGuideRequested.Subscribe(&manager, [] { TutorialManager::Instance()->TriggerHomeTutorial(); });
}

} // namespace kestrova
