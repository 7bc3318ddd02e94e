/*
 * Ties one stored step to the signals that can settle a question about unsaved edits. Ask
 * subscribes Run and Disarm to the dialog, the pitch and the popups after a save, with a stricter
 * set for a strict step. Whichever comes first empties _step, so later signals find no owner and
 * do nothing.
 */
#include "screens/squad/PendingLeave.h"

#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/squad/dialogs/DialogCreateTeamExitWithoutSaving.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

Dialog& PendingLeave::Ask(PanelFormation& pitch)
{
    auto& question = Providers::Create<DialogCreateTeamExitWithoutSaving>();
    question.SetPitch(&pitch);
    question.WithoutSaveAction.Subscribe(this, &PendingLeave::Run);
    question.Canceled.Subscribe(this, &PendingLeave::Disarm);
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Subscribe(this, &PendingLeave::Run);
    if (_step.isStrict) {
        question.SaveRefused.Subscribe(this, &PendingLeave::Disarm);
        pitch.OnUserCanceledSquadSave.Subscribe(this, &PendingLeave::Disarm);
        PopupAfterSaveSquad::OnSquadSaveOperationCanceled.Subscribe(this, &PendingLeave::Disarm);
    } else {
        question.Saved.Subscribe(this, &PendingLeave::Run);
        pitch.OnUserCanceledSquadSave.Subscribe(this, &PendingLeave::Run);
    }
    return question;
}

void PendingLeave::Run()
{
    // The step is moved out before it runs: a second signal finds it empty, and the action may
    // even replace this object, since only the local copy is used afterwards.
    const Step step = std::exchange(_step, {});
    if (step.owner)
        step.action();
}

} // namespace kestrova
