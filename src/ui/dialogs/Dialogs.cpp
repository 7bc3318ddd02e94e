/*
 * Opens dialogs through the panel service and fills in their texts. Both Show() overloads go
 * through one template, which also turns automatic closing on; the helpers for errors, warnings
 * and successes merely choose the type. Ask() adds the wait for a yes or no.
 */
#include "ui/dialogs/Dialogs.h"

#include "foundation/language/Language.h"
#include "ui/dialogs/looks/DialogLooks.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

template <class T>
T& ShowWithTexts(typename T::VariantType type, const QString& title, const QString& description)
{
    // The function returns a reference, so a dialog that could not be created has to fail here.
    T& dialog = Require(PanelService::CreateDialog<T>(type), "The dialog");
    dialog.SetAutoClose(true);
    // An empty text is not passed on, so the dialog keeps what it was created with.
    if (!title.isEmpty())
        dialog.SetTitle(title);
    if (!description.isEmpty())
        dialog.SetDescription(description);
    return dialog;
}

} // namespace

DialogOkay& Dialogs::Show(DialogOkayType type, const QString& title, const QString& description)
{
    return ShowWithTexts<DialogOkay>(type, title, description);
}

DialogYesNo& Dialogs::Show(DialogYesNoType type, const QString& title, const QString& description)
{
    return ShowWithTexts<DialogYesNo>(type, title, description);
}

DialogOkay& Dialogs::ShowError(const QString& description, const QString& title)
{
    return Show(DialogOkayType::Error, title, description);
}

DialogOkay& Dialogs::ShowRefusal()
{
    return ShowError(RefusalText());
}

QString Dialogs::RefusalText()
{
    return Language::GetValue("TXT_KIT_REFUSED");
}

QString Dialogs::RefusalText(const QString& key)
{
    // A key without a translation falls back to the general refusal.
    return Language::HasKey(key) ? Language::GetValue(key) : RefusalText();
}

DialogOkay& Dialogs::ShowWarning(const QString& description, const QString& title)
{
    return Show(DialogOkayType::Warning, title, description);
}

DialogOkay& Dialogs::ShowSuccess(const QString& description, const QString& title)
{
    return Show(DialogOkayType::Done, title, description);
}

DialogOkay& Dialogs::LookLike(DialogOkay& dialog, DialogOkayType look)
{
    // Only the icon and the tone are borrowed; the dialog keeps its own type, texts and button
    // label.
    const DialogLook& borrowed = LookOf(look);
    dialog.SetIcon(borrowed.icon);
    dialog.SetDialogTone(borrowed.tone);
    return dialog;
}

Task<bool> Dialogs::Ask(DialogYesNoType type, const QString& title, const QString& description)
{
    // The answer is subscribed to in the same call that creates the dialog, before control returns
    // to the caller.
    return Show(type, title, description).NextAnswer();
}

} // namespace kestrova
