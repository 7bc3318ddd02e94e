#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

#include <QPointer>
#include <QQuickItem>

namespace kestrova {

class TutorialMask;

/// What every step of the main tutorial and of the Home guide does alike: show its overlay, wait for the tap on it,
/// report, and look at how far the user has come.
namespace MainTutorialStep {

/// Owns the waits and subscriptions of the steps for as long as the application runs.
QObject* Owner();
void SetOwner(QObject* owner);

/// No overlay came for a step.
class NoTutorialMask : public Error
{
public:
    NoTutorialMask() : Error("Tutorial mask is null") {}
};

/// Shows the step forced and dark, and leaves its end to the step. Fails with NoTutorialMask when no overlay comes; a
/// cancellation while it opens destroys that overlay once it is there.
Task<QPointer<TutorialMask>> Show(QString stepId, QList<QQuickItem*> masks, QQuickItem* finger = nullptr,
                                  CancellationToken token = {});
/// Waits for the tap on that overlay: `onTap` runs first, then the wait ends, then `afterTap` runs. A cancellation
/// destroys the overlay.
Task<> AwaitTap(QPointer<TutorialMask> mask, CancellationToken token, std::function<void()> onTap = {},
                std::function<void()> afterTap = {});
/// Removes that overlay, if it is still there.
void Remove(const QPointer<TutorialMask>& mask);

/// A step report, unless the Home guide is being replayed, which reports nothing.
void Report(const QString& stepName, const QString& data = {});

/// Both the crest and the stadium have been chosen.
bool HasLooks();
bool HasRecordedSquad();
/// A Home screen is open, if hidden.
bool HasHome();
bool HasSquadScreen();
/// Waits until the condition holds, once a frame.
Task<> Until(std::function<bool()> condition, CancellationToken token);

} // namespace MainTutorialStep

} // namespace kestrova
