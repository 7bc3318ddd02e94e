#include "screens/tutorial_gifts/GiftSteps.h"

#include "core/Async.h"
#include "engine/scene/Items.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "screens/rewards/ProtectionRewardDialog.h"
#include "user/UserManager.h"

namespace kestrova::GiftSteps {

Task<> WaitFor(std::function<bool()> condition, CancellationToken token)
{
    return WaitUntil(UserManager::Instance(), std::move(condition), std::move(token));
}

Task<QPointer<TutorialMask>> Show(Request request, CancellationToken token)
{
    TutorialManager* manager = TutorialManager::Instance();
    QPointer<TutorialMask> mask;
    if (manager)
        mask =
            co_await WithCancellation(manager->HandleTutorialEvent(TutorialEventArgs(request.stepId, request.cutOuts),
                                                                   true, request.isPanelMask, request.isSequence),
                                      token);
    if (!mask)
        throw Error("Tutorial mask is null");
    co_return mask;
}

Task<> WhileShown(QPointer<TutorialMask> mask, Task<> done, CancellationToken token)
{
    // A sign-out takes the overlay away: the gift then fails, to come again, rather than wait for ever.
    const Task<> gone = WaitUntil(mask, [mask] { return IsDoomed(mask); });
    try {
        if (co_await WithCancellation(WhenAny(done, gone), token) == 1)
            throw OperationCanceled();
    } catch (const OperationCanceled&) {
        EndUnlessCancelled(token);
        throw;
    }
}

Task<> AwaitTap(QPointer<TutorialMask> mask, std::function<void()> work, CancellationToken token)
{
    const CompletionSource<> tapped;
    mask->Clicked.SubscribeOnce(mask.data(), [tapped, work] {
        work();
        tapped.SetResult();
    });
    co_await WhileShown(mask, tapped.GetTask(), token);
}

Task<> ShowAndAwaitTap(Request request, std::function<void()> work, CancellationToken token)
{
    try {
        const QPointer<TutorialMask> mask = co_await Show(std::move(request), token);
        co_await AwaitTap(mask, std::move(work), token);
    } catch (const OperationCanceled&) {
        EndUnlessCancelled(token);
    }
}

void EndUnlessCancelled(const CancellationToken& token)
{
    // Anything else that stops a step, such as an overlay reset while it opened, is a gift not given: it fails, and
    // its announcement stays unmarked.
    if (!token.IsCancelled())
        throw Error("The tutorial overlay went before its step was done");
}

Task<> TapGiftDialog(QPointer<ProtectionRewardDialog> dialog, std::function<void()> then, CancellationToken token)
{
    // Both gifts open with it, so its text speaks of neither.
    co_await ShowAndAwaitTap(
        {TutorialConstants::TUTORIAL_DIALOG_PROTECTION, {dialog, dialog->OkButtonObject()}},
        [dialog, then] {
            if (dialog)
                dialog->DeActivate();
            then();
        },
        token);
}

void RemoveOverlay()
{
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->DestroyActiveTutorialMask();
}

} // namespace kestrova::GiftSteps
