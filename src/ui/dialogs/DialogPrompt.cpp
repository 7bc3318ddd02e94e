/*
 * Forwards the text field's changes and the end of its editing to virtual handlers, which raise
 * the dialog's events.
 */
#include "ui/dialogs/DialogPrompt.h"

namespace kestrova {

void DialogPrompt::Registration()
{
    DialogYesNo::Registration();
    iFPrompt->EditEnded.Subscribe(this, &DialogPrompt::OnIFPromptEndEdited);
    iFPrompt->Changed.Subscribe(this, &DialogPrompt::OnIFPromptValueChanged);
}

} // namespace kestrova
