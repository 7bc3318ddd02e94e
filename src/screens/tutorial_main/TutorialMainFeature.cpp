/*
 * Sets up the two tutorial sequences and connects the events that move them on. Registration makes
 * one plain object that owns the subscriptions, hands it to the steps, and then gives
 * TutorialManager a full list for the main tutorial and a shorter one for the guide. Taps raised
 * by the squad screen end up in the manager's own click event, so the screens need not know which
 * step is showing. TutorialManager must exist before registration, because its instance is used
 * without a check.
 */
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/customisation/editors/EditorDialogs.h"
#include "screens/pitch/PitchHost.h"
#include "screens/squad/bars/NavbarBottomCreateTeam.h"
#include "screens/tutorial_main/MainTutorialProfileItems.h"
#include "screens/tutorial_main/MainTutorialSquadItems.h"
#include "screens/tutorial_main/MainTutorialStep.h"
#include "screens/tutorial_main/MainTutorialTourItems.h"

namespace kestrova {

namespace {

Sequence::Items MainTutorialItems()
{
    // The main tutorial has 22 steps: those numbered 0 to 14, then 16 to 22. No step carries the
    // number 15.
    return {std::make_shared<MainTutorial0_Welcome>(),
            std::make_shared<MainTutorial1_TriggerCreateTeamButtonSequenceItem>(),
            std::make_shared<MainTutorial2_TriggerTutorialBudget>(),
            std::make_shared<MainTutorial3_TriggerChoiceFirstPlayer>(),
            std::make_shared<MainTutorial4_SelectFirstPlayer>(),
            std::make_shared<MainTutorial5_AddPlayerToSuad>(),
            std::make_shared<MainTutorial6_AutoFill>(),
            std::make_shared<MainTutorial7_SetCaptain>(),
            std::make_shared<MainTutorial8_ChooseCaptain>(),
            std::make_shared<MainTutorial9_SaveSuqad>(),
            std::make_shared<MainTutorial10_Save>(),
            std::make_shared<MainTutorial11_SetUsername>(),
            std::make_shared<MainTutorial12_SetArma>(),
            std::make_shared<MainTutorial13_SetStadium>(),
            std::make_shared<MainTutorial14_GreatRewardsDialog>(),
            std::make_shared<MainTutorial16_PanelHomeTimer>(),
            std::make_shared<MainTutorial17_PanelHomeTactics>(),
            std::make_shared<MainTutorial18_PanelHomeRanking>(),
            std::make_shared<MainTutorial19_NavbarStore>(),
            std::make_shared<MainTutorial20_NavbarMatches>(),
            std::make_shared<MainTutorial21_NavbarMissions>(),
            std::make_shared<MainTutorial22_NavbarLeagues>()};
}

/// Home's guide replays the tour of Home's header and of the bottom bar.
Sequence::Items HomeGuideItems()
{
    // These are the last seven steps of the main tutorial, made anew, so the two sequences share
    // no step object and no state kept in one.
    return {std::make_shared<MainTutorial16_PanelHomeTimer>(),   std::make_shared<MainTutorial17_PanelHomeTactics>(),
            std::make_shared<MainTutorial18_PanelHomeRanking>(), std::make_shared<MainTutorial19_NavbarStore>(),
            std::make_shared<MainTutorial20_NavbarMatches>(),    std::make_shared<MainTutorial21_NavbarMissions>(),
            std::make_shared<MainTutorial22_NavbarLeagues>()};
}

void FadeTheStep()
{
    TutorialManager::TutorialButtonClicked.Raise();
}

} // namespace

void RegisterTutorialMainFeature(ServiceStack& services)
{
    // The services own this object, and the subscriptions below are tied to it.
    QObject* feature = &services.Add<QObject>();
    // Set before the item lists are built, so the owner is already in place when the first step is
    // constructed.
    MainTutorialStep::SetOwner(feature);
    TutorialManager& manager = *TutorialManager::Instance();
    manager.SetSequence(TutorialSequences::MainTutorial, MainTutorialItems());
    manager.SetSequence(TutorialSequences::GuideTutorial, HomeGuideItems());

    // The squad screen's taps during the tutorial fade the step that pointed at them.
    NavbarBottomCreateTeam::TutorialButtonClicked.Subscribe(feature, FadeTheStep);
    PitchRequests::TutorialCardTapped.Subscribe(feature, FadeTheStep);
    DialogSetStadium::MainTutorialCompleted.Subscribe(feature, [] {
        // This runs long after registration, when the manager may be gone, hence the check that
        // the code above does without.
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->CompleteTutorialToServer();
    });
}

} // namespace kestrova
