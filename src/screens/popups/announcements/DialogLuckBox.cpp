/*
 * Hides a code behind a choice of boxes. Whichever box is clicked, PlayReveal runs the same
 * animation over the shake, lid and confetti states and then sets revealed. The code itself is
 * already in its label from SetData on, and CopyCode takes it from there.
 */
#include "screens/popups/announcements/DialogLuckBox.h"

#include "platform/Clipboard.h"
#include "screens/popups/PopupActions.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void DialogLuckBox::SetData(const PanelLuckyBallProvider::Data& data)
{
    TryShowPicture(imgTitle, data.dataAnnoucment.TitleImageUrl, Days(90));
    txtCode->SetText(Text(data.dataAnnoucment.ExtraInfo));
    txtSubtitle->SetText(Text(data.dataAnnoucment.Title));
}

void DialogLuckBox::Registration()
{
    Dialog::Registration();
    for (Button* box : std::as_const(boxButtons))
        box->Clicked.Subscribe(this, &DialogLuckBox::PlayReveal);
    btnClose->Clicked.Subscribe(this, &DialogLuckBox::DeActivate);
    btnCopy->Clicked.Subscribe(this, &DialogLuckBox::CopyCode);
}

void DialogLuckBox::PlayReveal()
{
    constexpr Seconds Burst = 700ms;
    constexpr Seconds LidTime = 450ms;
    SetPicked(true);
    // The shake runs from 0 to 700 ms, the lid from 700 to 1150 ms and the confetti from 700 to
    // 2900 ms. So revealed turns true at 1150 ms, with the confetti still falling.
    Tween::Sequence(this)
        .Append(Tween::To(this, "shake", 1.0, Burst).SetEase(Ease::InQuad))
        .Insert(Burst, Tween::To(this, "lid", 1.0, LidTime).SetEase(Ease::OutBack))
        .Insert(Burst, Tween::To(this, "confetti", 1.0, 2200ms).SetEase(Ease::Linear))
        .InsertCallback(Burst + LidTime, [this] { SetRevealed(true); });
}

void DialogLuckBox::CopyCode()
{
    Clipboard::Instance()->SetText(txtCode->Text());
    PanelService::OpenPanel(PanelTypes::ToastFeedback,
                            PanelToastFeedbackProvider::Data{"TXT_PROFILE_ACCOUNT_NUMBER_COPY_TXT"});
}

} // namespace kestrova
