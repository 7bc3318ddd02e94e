/*
 * Runs the two kinds of tutorial step for feature screens: one that waits for a tap and one that
 * ends while its overlay still waits for a scroll. Both get their overlay from ShowStep, which
 * waits for the screen, finds the targets and asks TutorialManager for the mask. Whichever handler
 * ends a step closes the overlay and reports through ReportFeatureTutorial. A step that is
 * cancelled or whose screen is gone reports nothing.
 */
#include "screens/tutorial/FeatureTutorialItems.h"

#include "core/Async.h"
#include "engine/controls/ScrollArea.h"
#include "game/tutorial/TutorialManager.h"
#include "net/ServerManager.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

/// Waits for the step's screen, then shows the step. Null when the screen has gone.
Task<QPointer<TutorialMask>> ShowStep(FeatureStep step, bool force, CancellationToken token)
{
    TutorialManager* manager = TutorialManager::Instance();
    if (step.ready)
        co_await WaitUntil(manager, step.ready, token);
    // Asked after the wait, since the screen may have closed in the meantime. The null result
    // makes the caller end without an error.
    if (step.present && !step.present())
        co_return nullptr;
    const auto [cutOut, finger] = step.targets ? step.targets() : std::pair<QList<QQuickItem*>, QQuickItem*>{};
    QPointer<TutorialMask> mask;
    // The instance is looked up again because the manager may have gone during the wait. Its
    // absence then ends in the error below, not in the quiet null.
    if (TutorialManager::Instance())
        mask = co_await TutorialManager::Instance()->HandleTutorialEvent({step.stepId, cutOut, finger}, force);
    if (!mask)
        throw Error("Tutorial mask is null");
    co_return mask;
}

} // namespace

// The two halves are independent: a null finish skips the local flag, and an empty name or an
// absent server skips the message.
void ReportFeatureTutorial(const QString& name, void (TutorialFlags::*finish)(bool))
{
    if (finish)
        (TutorialFlags::Instance()->*finish)(true);
    if (ServerManager* server = ServerManager::Instance(); server && !name.isEmpty())
        server->Send<Opcodes::TutorialIsOver>(name);
}

Task<> FeatureTutorialClick::ExecuteAsync(CancellationToken cancellationToken)
{
    // Copied into the coroutine's frame, so that nothing after the waits reads the item itself.
    const FeatureStep step = _step;
    const QPointer<TutorialMask> mask = co_await ShowStep(step, true, cancellationToken);
    if (!mask)
        co_return;

    const CompletionSource<> tapped;
    mask->Clicked.SubscribeOnce(mask.data(), [step, tapped](TutorialMask* clicked) {
        // Tracked by a QPointer, because reporting or completing the step may already destroy the
        // mask.
        const QPointer<TutorialMask> overlay = clicked;
        if (!step.reportedName.isEmpty())
            ReportFeatureTutorial(step.reportedName, step.finish);
        tapped.SetResult();
        if (!step.overlayStays && overlay) {
            // The manager removes the mask only when it is still the active one. Otherwise the
            // mask is destroyed directly, which leaves a newer step's mask alone.
            if (TutorialManager::Instance()->ActiveTutorialMask() == overlay)
                TutorialManager::Instance()->DestroyActiveTutorialMask();
            else
                overlay->Destroy();
        }
    });
    try {
        co_await WithCancellation(tapped.GetTask(), cancellationToken);
    } catch (const OperationCanceled&) {
        // Taken away even when overlayStays is set, since no tap will follow. The cancellation
        // ends here and isn't passed on to the caller.
        if (mask)
            mask->Destroy();
    }
}

Task<> FeatureTutorialScroll::ExecuteAsync(CancellationToken cancellationToken)
{
    const FeatureStep step = _step;
    const QPointer<TutorialMask> mask = co_await ShowStep(step, false, cancellationToken);
    if (!mask)
        co_return;
    // Asked only now, because the screen may have closed while the mask was being shown.
    Event<>* scrolled = _scrolled();
    ScrollArea* list = _list();
    if (!scrolled || !list)
        throw Error("The list of {0} has gone", step.stepId);

    const std::function<void()> finished = _finished;
    // Shared by the scroll and the press handlers, so that whichever comes first ends the tutorial
    // and the other does nothing.
    const auto done = std::make_shared<bool>(false);
    const auto end = [step, finished, mask, done] {
        if (std::exchange(*done, true))
            return;
        if (mask) {
            if (TutorialManager::Instance()->ActiveTutorialMask() == mask)
                TutorialManager::Instance()->DestroyActiveTutorialMask();
            else
                mask->Destroy();
        }
        ReportFeatureTutorial(step.reportedName, step.finish);
        if (finished)
            finished();
    };
    // The handler lives with the list: a screen that goes first takes it along, and the tutorial stays not done.
    scrolled->SubscribeOnce(list, end);
    // A list too short to scroll, when pressed, takes the press as the scroll. The list may still be loading, so its
    // length counts at the press.
    const QPointer<ScrollArea> guarded = list;
    // A list that has gone counts as short, so a press can still close the overlay. A MaxPosition
    // of 0 makes the press end the step, while 240 lets it through to the list.
    const auto isShort = [guarded] { return !guarded || guarded->MaxPosition() <= 0; };
    mask->SetPassesThroughWhen([isShort] { return !isShort(); });
    // Not subscribed once: a press while the list can scroll must not use up the handler.
    mask->Clicked.Subscribe(mask.data(), [end, isShort](TutorialMask*) {
        if (isShort())
            end();
    });
}

} // namespace kestrova
