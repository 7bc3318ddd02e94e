/*
 * Shows a notification in one of two layouts: Generic takes the framed one that NoticeDialog
 * fills, other types the full screen. SetNotification settles Framed() first, because the logo and
 * SetInfo depend on it.
 */
#include "screens/popups/notices/DialogPublicForceNotification.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

void DialogPublicForceNotification::SetNotification(const GenericNotificationData& notification)
{
    const auto type = static_cast<PopupType>(notification.PopupPrefType);
    SetFramed(type == PopupType::Generic);
    imgLogo->SetActive(Framed() && notification.TitleImageUrl);
    if (type == PopupType::Force) {
        TryShowPicture(imgForceBackground, notification.SecondImgUrl, Days(30));
        TryShowPicture(imgForceTitle, notification.TitleImageUrl, Days(30));
    } else if (Framed()) {
        TryShowPicture(imgLogo, notification.TitleImageUrl, Days(30));
    }
    SetContent(notification);
    // Comes after SetContent, whose stored texts it puts into the labels.
    SetInfo();
}

void DialogPublicForceNotification::SetInfo()
{
    if (Framed())
        return NoticeDialog::SetInfo();
    btnForce->SetText(FirstButtonText());
    txtForceTitle->SetText(Title());
    txtForceDescription->SetText(Description());
}

void DialogPublicForceNotification::Registration()
{
    NoticeDialog::Registration();
    // Reads the type at the click, so the content may be set after registration.
    btnForce->Clicked.Subscribe(this, [this] { OnBtnClicked(FirstButtonType()); });
}

Task<> DialogPublicForceNotification::OnBtnClicked(PanelTypes type)
{
    // Closes before opening the target, the reverse of NoticeDialog's order.
    DeActivate();
    return OpenButtonTarget(type, Url());
}

} // namespace kestrova
