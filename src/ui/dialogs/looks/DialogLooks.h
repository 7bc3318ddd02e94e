#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogTypes.h"

namespace kestrova {

/// One variant of a standard dialog. Texts are language keys; a button without one has its usual caption.
struct DialogLook
{
    const char* icon;
    Dialog::Tone tone;
    /// Only variants whose openers can do without the main button's event have a close button.
    bool closable;
    const char* title;
    const char* description = nullptr;
    const char* accept = nullptr;
    const char* decline = nullptr;
};

/// A number without a name looks like Default.
const DialogLook& LookOf(DialogOkayType type);
const DialogLook& LookOf(DialogYesNoType type);

} // namespace kestrova
