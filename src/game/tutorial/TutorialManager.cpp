/*
 * Queues the tutorials, runs their sequences and puts the requested steps on screen as masks on
 * the tutorial canvas. AddTutorialQueues and TriggerHomeTutorial only enqueue; the action queue
 * later calls Run or RunGuide. HandleTutorialEvent checks a step against the step table and the
 * completed steps, and Execute opens its overlay and removes the former one. These methods share
 * the active mask, the current step and the completed steps. Reset clears them and raises the
 * generation number, by which an Execute that was waiting notices that its session is gone.
 */
#include "game/tutorial/TutorialManager.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Log.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/views/UIManager.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/notices/NewUserAnnouncement.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

// The shared pointer is taken by value, so the step data lives through the wait. The mask can be
// destroyed meanwhile; the QPointer is then null and Require turns that into a failure instead of
// handing out an empty panel.
PanelTask OpenTutorialOverlay(std::shared_ptr<PanelTutorialProvider::Data> data)
{
    QPointer<TutorialMask> mask = &Providers::Create<TutorialMask>({.parent = Providers::On<TutorialCanvas>});
    try {
        co_await mask->SetPositions(data->stepMaskData);
    } catch (...) {
        // A mask that could not be placed must not stay on the canvas.
        if (mask)
            mask->Destroy();
        throw;
    }
    co_return QPointer<MyUI>(&Require(mask.data(), "The tutorial overlay"));
}

bool IsNone(const QString& step)
{
    return step.isEmpty() || step == TutorialConstants::NONE;
}

// Ties a tutorial to the flag getter that tells whether it is finished and to the panel it waits
// for. A further tutorial needs just one more entry in the table below.
struct FeatureTutorial
{
    bool (TutorialFlags::*finished)() const;
    TutorialSequences sequence;
    TargetPanel target;
};

// In the order in which they are queued.
const std::array FeatureTutorials{
    FeatureTutorial{&TutorialFlags::IsMainTutorial, TutorialSequences::MainTutorial, TargetPanel::Home},
    FeatureTutorial{&TutorialFlags::IsPanelLeagueTutorial, TutorialSequences::LeagueTutorial, TargetPanel::Leagues},
    FeatureTutorial{&TutorialFlags::IsPanelFanLeagueTutorial, TutorialSequences::FanLeagueTutorial,
                    TargetPanel::FanLeague},
    FeatureTutorial{&TutorialFlags::IsPanelOnOneOnTutorial, TutorialSequences::TournamentTutorial,
                    TargetPanel::Tournament},
    FeatureTutorial{&TutorialFlags::IsPanelMatchesTutorial, TutorialSequences::MatchTutorial, TargetPanel::MatchCenter},
    FeatureTutorial{&TutorialFlags::IsPanelMissionsTutorial, TutorialSequences::MissionTutorial, TargetPanel::Missions},
    FeatureTutorial{&TutorialFlags::IsPanelQuizTutorial, TutorialSequences::QuizTutorial, TargetPanel::Quiz},
    FeatureTutorial{&TutorialFlags::IsPanelWomanLeagueTutorial, TutorialSequences::WomanTutorial,
                    TargetPanel::SeerWoman},
    FeatureTutorial{&TutorialFlags::IsPanelSeerTutorial, TutorialSequences::ManTutorial, TargetPanel::SeerMan},
    FeatureTutorial{&TutorialFlags::IsPanelStoreTutorial, TutorialSequences::StoreTutorial, TargetPanel::Store},
};

// An unreadable table does not stop the manager from being built. It then has no steps, so
// HandleTutorialEvent logs an error for a request and shows nothing.
TutorialStepTable ShippedSteps()
{
    try {
        return LoadTutorialSteps();
    } catch (const std::exception& error) {
        Log::Error("The tutorial steps cannot be read: {0}", error.what());
        return {};
    }
}

} // namespace

TutorialManager::TutorialManager() : TutorialManager(ShippedSteps()) {}

TutorialManager::TutorialManager(TutorialStepTable steps) : _stepDictionary(std::move(steps))
{
    // Starts with empty sequences, so that Run and Reset find an object even where SetSequence has
    // not been called.
    for (const TutorialSequences which : EnumValues<TutorialSequences>())
        _sequences[which] = std::make_unique<Sequence>();
    // Makes the OpenPanel call in Execute end up in OpenTutorialOverlay.
    Providers::CustomWithData<PanelTutorialProvider::Data>(PanelTypes::Tutorial, OpenTutorialOverlay);
    GameManager::ResettingTutorials.Subscribe(this, &TutorialManager::Reset);
    TutorialFlags::Instance()->TutorialsSkipped.Subscribe(this, [this] { SetGameState(GameState::Game); });
}

void TutorialManager::SetGameState(GameState state)
{
    GameManager::Instance()->SetCurrentGameState(state);
}

// Replacing destroys the former sequence, so a pointer obtained from SequenceOf must not be kept
// across this call.
void TutorialManager::SetSequence(TutorialSequences which, Sequence::Items items)
{
    _sequences[which] = std::make_unique<Sequence>(std::move(items));
}

Sequence* TutorialManager::SequenceOf(TutorialSequences which) const
{
    const auto found = _sequences.find(which);
    return found == _sequences.end() ? nullptr : found->second.get();
}

void TutorialManager::AddTutorialQueues()
{
    const TutorialFlags& flags = *TutorialFlags::Instance();
    for (const FeatureTutorial& tutorial : FeatureTutorials) {
        // Unfinished tutorials only. The loop keeps the order of the table, so the main tutorial
        // is queued before the others.
        if (!(flags.*tutorial.finished)())
            Enqueue(tutorial.sequence, tutorial.target);
    }
}

// Queues a run without starting it. The condition always holds, so the target panel and the
// priority are what this entry gives the queue to go by. The key for the league tutorial is
// "Tutorial.LeagueTutorial".
void TutorialManager::Enqueue(TutorialSequences which, TargetPanel target)
{
    ActionQueueService::Instance()->Enqueue({.name = EnumName(which),
                                             .owner = this,
                                             .action = [this, which] { return Run(which); },
                                             .target = target,
                                             .condition = [] { return true; },
                                             .key = "Tutorial." + EnumName(which)},
                                            Priority::Tutorial);
}

Task<> TutorialManager::Run(TutorialSequences which)
{
    try {
        co_await Require(SequenceOf(which), "The tutorial").ExecuteAsync();
    } catch (const OperationCanceled&) {
        // A cancelled run needs no cleaning here: Reset, which cancels the sequences, clears the
        // screen and the state itself.
        throw;
    } catch (...) {
        // The input may be blocked and a mask may still cover the screen, so both are put right
        // before the error goes on to the queue.
        EndFailedRun();
        throw;
    }
}

void TutorialManager::TriggerHomeTutorial()
{
    // Set when the guide is queued, not when it runs. RunGuide clears it at the end, and Reset
    // clears it for a guide that never got to run.
    TutorialFlags::Instance()->SetGuideButtonClicked(true);
    ActionQueueService::Instance()->Enqueue({.name = "GuideTutorial",
                                             .owner = this,
                                             .action = [this] { return RunGuide(); },
                                             .target = TargetPanel::Home,
                                             .condition = [] { return true; },
                                             .key = "Tutorial.GuideTutorial"},
                                            Priority::Tutorial);
}

Task<> TutorialManager::RunGuide()
{
    // The guide flag tells the main tutorial's steps that they replay; once the replay is over it must not hold, or a
    // later first tutorial in the same run of the app (another account after a sign-out) would go unreported.
    const auto ended = [this] {
        SetGameState(GameState::Game);
        TutorialFlags::Instance()->SetGuideButtonClicked(false);
    };
    SetGameState(GameState::Tutorial);
    try {
        // Success, failure and cancellation all have to pass through the lambda above, hence the
        // call in the handler and the one after it.
        co_await Run(TutorialSequences::GuideTutorial);
    } catch (...) {
        ended();
        throw;
    }
    ended();
}

// Brings the game back after a failed sequence. Masks are searched for on the canvas by type,
// because Execute takes the active mask out of its member while it opens the next one, so the
// member alone could miss one. childItems returns a copy of the list, which keeps the loop valid
// while children go.
void TutorialManager::EndFailedRun()
{
    if (TutorialCanvas* canvas = TutorialCanvas::Instance()) {
        for (QQuickItem* child : canvas->childItems())
            if (qobject_cast<TutorialMask*>(child))
                Destroy(child);
    }
    _activeTutorialMask = nullptr;
    _currentStep.reset();
    UIManager::EventSystemEnabledChange(true);
    SetGameState(GameState::Game);
}

// Gives the mask that was shown, or null if the step is unknown, already done or still lacks its
// prerequisite. Forcing skips the last two checks but not the lookup. A failure to open the
// overlay is thrown on to the caller.
Task<QPointer<TutorialMask>> TutorialManager::HandleTutorialEvent(TutorialEventArgs eventArgs, bool force,
                                                                  bool isPanelMask, bool isSequence)
{
    const auto found = _stepDictionary.find(eventArgs.EventId());
    if (found == _stepDictionary.end()) {
        Log::Error("No tutorial step found for event ID: {0}", eventArgs.EventId());
        co_return nullptr;
    }
    // A copy, so the step does not depend on the table while the overlay opens.
    const TutorialStep step = found->second;
    if (!force) {
        if (step.stepIdentifier.isEmpty() || _completedSteps.contains(step.stepIdentifier))
            co_return nullptr;
        if (!IsNone(step.prerequisiteStep) && !_completedSteps.contains(step.prerequisiteStep)) {
            Log::Error("Prerequisite not met for tutorial step: {0}", eventArgs.EventId());
            co_return nullptr;
        }
    }

    // Blocks input so that no tap lands between two steps. Execute unblocks it once the overlay is
    // open, and the handler below does so if it throws.
    UIManager::EventSystemEnabledChange(false);
    QPointer<TutorialMask> mask;
    try {
        mask = co_await Execute(step, eventArgs.MaskObjects(), eventArgs.FingerMask(), isPanelMask, force, isSequence);
    } catch (...) {
        UIManager::EventSystemEnabledChange(true);
        throw;
    }
    // The member is read when the button is clicked, so the fade applies to the mask that is
    // active then, and to none if it has gone.
    TutorialButtonClicked.SubscribeOnce(this, [this] {
        if (_activeTutorialMask)
            _activeTutorialMask->SetFade(0, Seconds(0.2));
    });
    // Recorded once the overlay is up, without waiting for a click.
    _completedSteps.append(eventArgs.EventId());
    _activeTutorialMask = mask;
    co_return mask;
}

Task<QPointer<TutorialMask>> TutorialManager::Execute(TutorialStep step, QList<QPointer<QQuickItem>> maskObjects,
                                                      QPointer<QQuickItem> fingerMask, bool isPanelMask, bool,
                                                      bool isSequence)
{
    Log::Info("Executing tutorial step: {0}", step.stepIdentifier);
    // The former mask is taken over here but stays visible until the new one has opened. With the
    // current step cleared, a click on it in the meantime does nothing in Clicked.
    QPointer<TutorialMask> previous = std::exchange(_activeTutorialMask, nullptr);
    _currentStep.reset();
    // Compared after the wait: a Reset in between raises _generation, and the new overlay then
    // belongs to a session that has ended.
    const int generation = _generation;

    const TutorialMask::StepData data{.fingerDirection = step.fingerDirection,
                                      .dialogDirection = step.dialogDirection,
                                      .masks = maskObjects,
                                      .fingerMask = fingerMask,
                                      .text = step.stepIdentifier,
                                      .dialogOffset = step.dialogOffset,
                                      .Clickable = step.clickability,
                                      .IsSwipeFinger = step.isSwipeFinger,
                                      .ignoreClickAreaCheck = step.ignoreClickAreaCheck};
    QPointer<MyUI> opened;
    try {
        opened = co_await PanelService::OpenPanel(PanelTypes::Tutorial, PanelTutorialProvider::Data{data});
    } catch (...) {
        // An overlay that nothing replaces would hold the screen.
        if (previous)
            previous->Destroy();
        throw;
    }
    // It may have been destroyed during the wait, which the QPointer shows.
    if (previous)
        previous->Destroy();
    UIManager::EventSystemEnabledChange(true);

    auto* mask = qobject_cast<TutorialMask*>(opened.data());
    if (generation != _generation) {
        // The session was reset while the overlay opened.
        if (opened)
            opened->Destroy();
        // Reported as a cancellation, so that Run does not treat it as a failed tutorial.
        throw OperationCanceled();
    }
    _activeTutorialMask = mask;
    // Null if the overlay has already gone or is no tutorial mask. The step is still made the
    // current one.
    if (mask) {
        if (!isPanelMask)
            mask->MaskClose();
        mask->Clicked.Subscribe(this, [this, isSequence](TutorialMask* clicked) { Clicked(clicked, isSequence); });
    }
    _currentStep = step;
    Log::Info("Tutorial {0} executed successfully!", step.stepIdentifier);
    co_return _activeTutorialMask;
}

void TutorialManager::Clicked(TutorialMask* mask, bool isSequence)
{
    // Within a sequence a click is not handled here; the method serves steps that are shown on
    // their own.
    if (!_currentStep || isSequence)
        return;
    // A copy, because the listeners called below may show another step or reset the manager, which
    // changes _currentStep.
    const TutorialStep step = *_currentStep;
    if (step.categoryDone)
        tutorialCategoryCompleted.Raise(step);
    if (step.mainTutorialCompleted) {
        EventPublisher::NotifyObservers("tutorial_main_completed");
        // Forgetting the completed steps lets them be shown again without force.
        _completedSteps.clear();
        SetGameState(GameState::Game);
    }
    // A step with a successor keeps its mask; Execute destroys it when the next overlay has
    // opened. The member is cleared only if it still refers to the clicked mask, so a newer one is
    // not lost.
    if (step.nextStep == TutorialConstants::NONE && _activeTutorialMask) {
        if (_activeTutorialMask == mask)
            _activeTutorialMask = nullptr;
        mask->Destroy();
    }
}

void TutorialManager::DestroyActiveTutorialMask()
{
    if (_activeTutorialMask)
        _activeTutorialMask->Destroy();
    _activeTutorialMask = nullptr;
}

void TutorialManager::CompleteTutorialToServer()
{
    ServerManager* server = ServerManager::Instance();
    if (!server)
        return;
    server->Send<Opcodes::TutorialIsOver>(QString("Main"));
    // An announcement with a default id is not marked as shown.
    if (const NewUserAnnouncement* announcement = NewUserAnnouncement::Instance();
        announcement && announcement->Id != Guid())
        server->Send<Opcodes::MarkAnnouncementAsShown>(announcement->Id);
}

// Reads the number behind the first four characters of the part before the first underscore:
// "Step12_Squad" gives 12. A shorter part, or one without a plain number there such as "Step_1",
// gives -1.
int TutorialManager::StepIndexOf(const QString& stepName)
{
    const QString first = stepName.section('_', 0, 0);
    if (first.size() < 4)
        return -1;
    bool read = false;
    const int index = first.mid(4).toInt(&read, 10);
    return read ? index : -1;
}

void TutorialManager::SendMainTutorialStart()
{
    EventPublisher::NotifyObservers("tutorial_main_started");
    KinesisEventsObject::Instance()->SendTutorialEvent(0, QString("tutorial_main_started"),
                                                       EnumName(TutorialCategory::MainTutorial), QString("start"));
}

// For "Step5_Squad" the event is "tutorial_main_Step5_Squad_completed" with index 5. Empty data is
// sent as "continue".
void TutorialManager::SendMainTutorialEvent(const QString& stepName, const QString& data)
{
    const QString eventName = QString("tutorial_main_%1_completed").arg(stepName);
    EventPublisher::NotifyObservers(eventName);
    KinesisEventsObject::Instance()->SendTutorialEvent(StepIndexOf(stepName), eventName,
                                                       EnumName(TutorialCategory::MainTutorial),
                                                       data.isEmpty() ? QString("continue") : data);
}

void TutorialManager::SendMainTutorialEnd()
{
    EventPublisher::NotifyObservers("tutorial_main_completed");
    KinesisEventsObject::Instance()->SendTutorialEvent(23, QString("tutorial_main_completed"),
                                                       EnumName(TutorialCategory::MainTutorial), QString("end"));
}

// Clears the display and the progress but neither cancels a sequence nor raises the generation, so
// a run under way goes on. Reset is the one that stops it.
void TutorialManager::Dispose()
{
    DestroyActiveTutorialMask();
    _completedSteps.clear();
    _currentStep.reset();
}

void TutorialManager::Reset()
{
    // Raised before the sequences are cancelled, so an Execute that resumes from here on already
    // sees the new number and discards its overlay.
    ++_generation;
    for (const auto& [which, sequence] : _sequences)
        sequence->Cancel();
    Dispose();
    // Goes further than Dispose, which knows just the active mask: an overlay that is still being
    // placed is on the canvas too.
    if (TutorialCanvas* canvas = TutorialCanvas::Instance())
        DestroyChildren(canvas);
    // The reset can fall between the blocking and the unblocking of the input in a step, so it is
    // released here as well.
    UIManager::EventSystemEnabledChange(true);
    SetGameState(GameState::Game);
    // A guide that still waited in the dropped queue never gets to clear its flag itself.
    TutorialFlags::Instance()->SetGuideButtonClicked(false);
}

} // namespace kestrova
