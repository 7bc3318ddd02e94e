#pragma once

#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"

// The commonest dialogs in one line. All close by themselves. Texts are shown as they are, so look keys up first; an
// empty one leaves the variant's own. They fail rather than give no dialog.
//
//     Dialogs::ShowError(Language::GetValue("LeagueServerError")).BtnOkClicked.Subscribe(this, &PanelX::DeActivate);
//     if (co_await Dialogs::Ask(DialogYesNoType::Accountdeletesure)) ...
namespace kestrova::Dialogs {

DialogOkay& Show(DialogOkayType type, const QString& title = {}, const QString& description = {});
DialogYesNo& Show(DialogYesNoType type, const QString& title = {}, const QString& description = {});

// Under the usual title of an error, a warning or a success, unless another is given.
DialogOkay& ShowError(const QString& description, const QString& title = {});
DialogOkay& ShowWarning(const QString& description, const QString& title = {});
DialogOkay& ShowSuccess(const QString& description, const QString& title = {});
/// The error of a request that the server turned down without a reason of its own (an answer that says no).
DialogOkay& ShowRefusal();

/// The sentence of a refusal that has no text of its own.
QString RefusalText();
/// The text of a refusal whose key is made from the server's code (its name, or its digits, in a prefix or a pattern).
/// A code without a text, such as one that this client does not know, is told as any refusal is: in words, never as
/// the key or the number.
QString RefusalText(const QString& key);

/// Gives a dialog the icon and the mood of another variant, for a variant that must stay what it is but whose news is
/// a success or a failure: `Dialogs::LookLike(Dialogs::Show(DialogOkayType::Default, ...), DialogOkayType::Done)`.
DialogOkay& LookLike(DialogOkay& dialog, DialogOkayType look);

/// True for yes. It is cancelled if the dialog goes unanswered.
Task<bool> Ask(DialogYesNoType type, const QString& title = {}, const QString& description = {});

} // namespace kestrova::Dialogs
