#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "game/sequences/Sequence.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialEventArgs.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "session/GameState.h"

namespace kestrova {

/// The tutorials that the manager holds: the main one, the guide that Home replays, and one per feature screen.
// clang-format off
KESTROVA_ENUM(TutorialSequences,
    MainTutorial, GuideTutorial, LeagueTutorial, FanLeagueTutorial, TournamentTutorial, MatchTutorial, MissionTutorial,
    QuizTutorial, WomanTutorial, ManTutorial, StoreTutorial)
// clang-format on

/// Shows the tutorials: it queues each one that the user has not finished at the game start, replays the guide on
/// request, and shows one step at a time when a sequence asks for it, over an overlay on the tutorial canvas.
/// Sequences come from the folders that write them (SetSequence()); steps from their `steps.json` files.
class TutorialManager : public Service<TutorialManager>
{
public:
    explicit TutorialManager(TutorialStepTable steps);
    TutorialManager();

    /// Gives a tutorial its steps; it replaces those it had, and stops a run of them.
    void SetSequence(TutorialSequences which, Sequence::Items items);
    Sequence* SequenceOf(TutorialSequences which) const;

    /// Queues every tutorial whose flag says it is not finished, each for its screen.
    void AddTutorialQueues();
    /// Replays the guide on Home. The state is Tutorial while it runs and Game after it.
    void TriggerHomeTutorial();
    /// The one writer of the game's state (`GameManager::CurrentGameState`): Tutorial while a tutorial leads the
    /// player, Game otherwise. The tutorials' own steps and the start of Home set it through here.
    void SetGameState(GameState state);

    /// Shows a step and gives its overlay, or null when the step is unknown or, unless `force`, shown already or
    /// waiting for its prerequisite. `isPanelMask` false makes the overlay transparent and any press its tap;
    /// `isSequence` leaves the step's end to the sequence. It fails if the overlay cannot open.
    Task<QPointer<TutorialMask>> HandleTutorialEvent(TutorialEventArgs eventArgs, bool force = true,
                                                     bool isPanelMask = true, bool isSequence = false);

    /// Reports the end of the main tutorial, and marks the new user's announcement as shown.
    void CompleteTutorialToServer();
    void SendMainTutorialEvent(const QString& stepName, const QString& data = {});
    void SendMainTutorialStart();
    void SendMainTutorialEnd();
    /// The index in a step name such as "step07_ChooseCaptain"; -1 if it has none.
    static int StepIndexOf(const QString& stepName);

    /// Removes the overlay and forgets the steps shown.
    void Dispose();
    /// Ends every run and clears the screen of tutorials: after a restart, a sign-out or the forced notification.
    void Reset();

    TutorialMask* ActiveTutorialMask() const { return _activeTutorialMask; }
    /// Forgets the overlay, as a step that removes it itself does.
    void DestroyActiveTutorialMask();
    const QStringList& CompletedSteps() const { return _completedSteps; }
    const TutorialStepTable& Steps() const { return _stepDictionary; }

    /// A tapped step that completes its tutorial's category.
    Event<TutorialStep> tutorialCategoryCompleted;
    /// The squad screen's auto-complete button or a footballer card was pressed during a tutorial: the overlay fades.
    static inline Event<> TutorialButtonClicked;

private:
    Task<QPointer<TutorialMask>> Execute(TutorialStep step, QList<QPointer<QQuickItem>> maskObjects,
                                         QPointer<QQuickItem> fingerMask, bool isPanelMask, bool force,
                                         bool isSequence);
    void Clicked(TutorialMask* mask, bool isSequence);
    void Enqueue(TutorialSequences which, TargetPanel target);
    Task<> Run(TutorialSequences which);
    Task<> RunGuide();
    /// A run that failed leaves nothing behind: no overlay, no lost input, and the state Game.
    void EndFailedRun();

    TutorialStepTable _stepDictionary;
    std::map<TutorialSequences, std::unique_ptr<Sequence>> _sequences;
    QStringList _completedSteps;
    std::optional<TutorialStep> _currentStep;
    QPointer<TutorialMask> _activeTutorialMask;
    /// Counts the resets, so that an overlay that opens after one does not stay.
    int _generation = 0;
};

} // namespace kestrova
