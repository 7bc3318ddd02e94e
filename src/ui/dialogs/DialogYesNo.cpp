/*
 * Labels the two-button dialog by the look of its type and turns its buttons into a yes or a no.
 * The close button shares the handler of the no button. Handlers raise their event before any
 * automatic closing, so NextAnswer() has its result before the dialog goes.
 */
#include "ui/dialogs/DialogYesNo.h"

#include "ui/dialogs/looks/DialogLooks.h"

namespace kestrova {

void DialogYesNo::SetYesBtnInteractable(bool interactable)
{
    // A dialog without a yes button ignores the call.
    if (btnYes)
        btnYes->SetInteractable(interactable);
}

void DialogYesNo::SetNoBtnInteractable(bool interactable)
{
    btnNo->SetInteractable(interactable);
}

Task<bool> DialogYesNo::NextAnswer()
{
    const CompletionSource<bool> answer;
    BtnYesClicked.SubscribeOnce(this, [answer] { answer.SetResult(true); });
    BtnNoClicked.SubscribeOnce(this, [answer] { answer.SetResult(false); });
    // This also runs when an answered dialog is destroyed, but by then the click has set the
    // result.
    Destroyed.SubscribeOnce(this, [answer] { answer.SetCancelled(); });
    return answer.GetTask();
}

void DialogYesNo::Initialize()
{
    StandardDialog::Initialize();
    const DialogLook& look = LookOf(Type());
    Apply(look);
    SetTxtButtonYes(TextOr(_txtButtonYes, look.accept ? look.accept : "TXT_YES"));
    SetTxtButtonNo(TextOr(_txtButtonNo, look.decline ? look.decline : "TXT_NO"));
}

void DialogYesNo::Registration()
{
    StandardDialog::Registration();
    if (btnYes)
        btnYes->Clicked.Subscribe(this, &DialogYesNo::OnBtnYesClicked);
    btnNo->Clicked.Subscribe(this, &DialogYesNo::OnBtnNoClicked);
    // Where one button plays both parts, a second subscription would raise "no" twice for each
    // click.
    if (closeButton != btnNo)
        closeButton->Clicked.Subscribe(this, &DialogYesNo::OnBtnNoClicked);
}

void YesNoParts::HandTo(Dialog& dialog)
{
    auto& question = As<DialogYesNo>(dialog);
    question.btnYes = yes;
    question.btnNo = no;
    question.closeButton = close;
}

void DialogYesNo::OnBtnNoClicked()
{
    BtnNoClicked.Raise(this);
    CloseIfAutomatic();
}

void DialogYesNo::OnBtnYesClicked()
{
    BtnYesClicked.Raise(this);
    CloseIfAutomatic();
}

} // namespace kestrova
