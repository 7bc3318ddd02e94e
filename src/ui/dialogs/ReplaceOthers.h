#pragma once

#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Destroys the other dialogs of the class of `newest`.
template <class T>
void ReplaceOthers(const T* newest)
{
    for (Dialog* dialog : Dialog::ActiveDialogs())
        if (dialog != newest && qobject_cast<T*>(dialog))
            dialog->Destroy();
}

} // namespace kestrova
