/*
 * Fills a dialog from one look while leaving alone the texts and icon that its template has
 * already given.
 */
#include "ui/dialogs/StandardDialog.h"

#include "foundation/language/Language.h"
#include "ui/dialogs/looks/DialogLooks.h"

namespace kestrova {

void StandardDialog::Apply(const DialogLook& look)
{
    SetTitle(TextOr(_title, look.title));
    SetDescription(TextOr(_description, look.description));
    SetClosable(_closable || look.closable);
    // Icon and tone go together: a template with its own icon keeps its own tone too.
    if (_icon.isEmpty()) {
        SetIcon(look.icon);
        SetDialogTone(look.tone);
    }
}

QString StandardDialog::TextOr(const QString& own, const char* key)
{
    return own.isEmpty() && key ? Language::GetValue(key) : own;
}

} // namespace kestrova
