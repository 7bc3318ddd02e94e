#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "game/sequences/Sequence.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace kestrova {

class ProtectionRewardDialog;
class TutorialMask;

/// What the steps of the gifts share: one tutorial step shown over the items that it is about, and the tap on it.
namespace GiftSteps {

struct Request
{
    QString stepId;
    /// The last is the one that the finger points at and that takes the tap.
    QList<QQuickItem*> cutOuts;
    /// False: a transparent overlay on which any press counts.
    bool isPanelMask = true;
    /// The sequence ends the step itself.
    bool isSequence = false;
};

/// Checks once a frame until the condition holds.
Task<> WaitFor(std::function<bool()> condition, CancellationToken token);
/// Shows the step and gives its overlay, or fails with "Tutorial mask is null".
Task<QPointer<TutorialMask>> Show(Request request, CancellationToken token);
/// Waits for `done` while the overlay is there; one taken away first fails the step.
Task<> WhileShown(QPointer<TutorialMask> mask, Task<> done, CancellationToken token);
/// Waits for the overlay's tap and does the step's work on it. An overlay taken away untapped fails the step.
Task<> AwaitTap(QPointer<TutorialMask> mask, std::function<void()> work, CancellationToken token);
/// Both, as most steps do. A cancellation ends the step normally, and the sequence then stops.
Task<> ShowAndAwaitTap(Request request, std::function<void()> work, CancellationToken token);
/// Ends a step that was stopped: quietly when `token` was cancelled, else as a failure.
void EndUnlessCancelled(const CancellationToken& token);

/// Points at `target`; the tap runs `action` of `owner`, if that is still there.
template <class Owner>
Task<> ShowAndPress(QString stepId, QQuickItem* target, QPointer<Owner> owner, void (Owner::*action)(),
                    CancellationToken token)
{
    return ShowAndAwaitTap(
        {std::move(stepId), {target}},
        [owner, action] {
            if (owner)
                (owner.data()->*action)();
        },
        std::move(token));
}

/// The gift's dialog that is open, or a new one.
template <class Gift>
Gift* FindOrCreateDialog()
{
    DialogCanvas* canvas = DialogCanvas::Instance();
    Gift* dialog = canvas ? canvas->GetDialog<Gift>() : nullptr;
    if (!dialog)
        dialog = PanelService::CreateDialog<Gift>();
    if (!dialog)
        throw Error("The gift's dialog could not be made");
    return dialog;
}
/// Points at the OK button of a gift's dialog; the tap closes the dialog and does `then`.
Task<> TapGiftDialog(QPointer<ProtectionRewardDialog> dialog, std::function<void()> then, CancellationToken token);

/// Takes away the overlay of a gift that has ended, however it ended.
void RemoveOverlay();
/// Gives the store's legend offers their prices back, should a legend's gift have stopped while one showed as free.
void RestoreLegendOffers();

/// The protection card's gift: its dialog, a footballer of the pitch, his protection button, the card's icon and a
/// closing word.
Sequence::Items ProtectionGift();
/// A legend's gift: its dialog, the membership in the store shown as free, the success popup, the second squad and
/// the assistant that fills it.
Sequence::Items LegendGift();

} // namespace GiftSteps

} // namespace kestrova
