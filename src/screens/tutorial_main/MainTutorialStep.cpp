/*
 * Shared groundwork for the tutorial's steps: it opens an overlay, waits for the tap on it,
 * reports the step and answers how far the user has come. A step usually passes the overlay that
 * Show returns to AwaitTap; both remove it when the run is cancelled, so no caller has to. Waits
 * on a condition run under one owner, which SetOwner must provide beforehand.
 */
#include "screens/tutorial_main/MainTutorialStep.h"

#include "core/Async.h"
#include "core/Error.h"
#include "engine/controls/ScrollView.h"
#include "game/squad/SquadService.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/home/PanelHome.h"
#include "screens/squad/PanelCreateTeam.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/TutorialFlags.h"

namespace kestrova::MainTutorialStep {

namespace {

// Created on first use. As a QPointer it reads as null once the owner is destroyed.
QPointer<QObject>& TheOwner()
{
    static QPointer<QObject> owner;
    return owner;
}

} // namespace

void SetOwner(QObject* owner)
{
    TheOwner() = owner;
}

QObject* Owner()
{
    return TheOwner();
}

// Scrolls to the finger, or without one to the last mask: of three masks that is index 2. An empty
// list gives index -1, for which QList::value returns null.
Task<QPointer<TutorialMask>> Show(QString stepId, QList<QQuickItem*> masks, QQuickItem* finger, CancellationToken token)
{
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager)
        throw NoTutorialMask();
    // What the step points at may lie on a page that the player has scrolled, as Home's buttons do: it is shown first.
    ScrollView::BringIntoSight(finger ? finger : masks.value(masks.size() - 1));
    // Kept as a task of its own, because a cancellation ends only the wait for it and the overlay
    // must still be collected afterwards.
    const Task<QPointer<TutorialMask>> opening =
        manager->HandleTutorialEvent(TutorialEventArgs(stepId, masks, finger), true, true, false);
    try {
        co_await WithCancellation(opening, token);
    } catch (const OperationCanceled&) {
        // The overlay still opens; it is this step's, so it goes with the step.
        [](Task<QPointer<TutorialMask>> late) -> Task<> {
            // The task comes in as a parameter, not a capture, so the coroutine's frame keeps it
            // after the lambda object is gone.
            co_await late;
            Remove(late.Result());
        }(opening);
        throw;
    }
    QPointer<TutorialMask> mask = opening.Result();
    if (!mask)
        throw NoTutorialMask();
    co_return mask;
}

// Needs a live overlay, as it subscribes on it at once.
Task<> AwaitTap(QPointer<TutorialMask> mask, CancellationToken token, std::function<void()> onTap,
                std::function<void()> afterTap)
{
    const CompletionSource<> tapped;
    // A tap that comes after the cancellation runs neither callback.
    mask->Clicked.Subscribe(mask.data(), [tapped, token, onTap, afterTap] {
        if (token.IsCancelled())
            return;
        if (onTap)
            onTap();
        tapped.SetResult();
        if (afterTap)
            afterTap();
    });
    try {
        co_await WithCancellation(tapped.GetTask(), token);
    } catch (const OperationCanceled&) {
        Remove(mask);
        throw;
    }
}

void Remove(const QPointer<TutorialMask>& mask)
{
    if (mask)
        kestrova::Destroy(mask.data());
}

// Without a TutorialManager the report is dropped silently.
void Report(const QString& stepName, const QString& data)
{
    if (TutorialFlags::Instance()->GuideButtonClicked())
        return;
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->SendMainTutorialEvent(stepName, data);
}

// One flag alone is not enough: a crest without a stadium gives false. The squad is asked for
// separately.
bool HasLooks()
{
    return TutorialFlags::Instance()->TutorialArmaSetted() && TutorialFlags::Instance()->TutorialStadiumSetted();
}

bool HasRecordedSquad()
{
    return SquadService::Instance()->HasRecordedSquad();
}

bool HasHome()
{
    return StandalonePanelService::TryGetPanel<PanelHome>() != nullptr;
}

bool HasSquadScreen()
{
    return PanelCreateTeam::Instance() != nullptr;
}

// The owner is read at the call, so a later SetOwner does not move waits already begun.
Task<> Until(std::function<bool()> condition, CancellationToken token)
{
    return WaitUntil(Owner(), std::move(condition), std::move(token));
}

} // namespace kestrova::MainTutorialStep
