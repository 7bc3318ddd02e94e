/*
 * Shows an announcement as one picture with optional buttons. SetAnnouncementData keeps the
 * record, from which OK later reads its target and DeActivate the Id to report. All three buttons
 * end in DeActivate.
 */
#include "screens/popups/announcements/DialogDynamicAnnouncement.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

Task<> DialogDynamicAnnouncement::SetAnnouncementData(AnnouncementData announcement)
{
    _data = announcement;
    okayButton->SetActive(announcement.HasOkayButton);
    closeButton->SetActive(announcement.HasCloseButton);
    // The buttons are set before this wait; the size has to come after it, and stays as it was if
    // the picture fails.
    if (co_await TryShowPicture(backgroundImage, announcement.BackgroundImageUrl, Days(180)) &&
        announcement.SetNativeSize)
        SetNativeSize(backgroundImage->NativeSize());
}

void DialogDynamicAnnouncement::DeActivate()
{
    // Keeps a repeated call during closing from reporting the announcement again.
    if (IsClosing())
        return;
    Dialog::DeActivate();
    MarkAnnouncementAsShown(_data ? std::optional(_data->Id) : std::nullopt);
}

void DialogDynamicAnnouncement::Registration()
{
    Dialog::Registration();
    closeButton->Clicked.Subscribe(this, &DialogDynamicAnnouncement::DeActivate);
    closeFromBackgroundButton->Clicked.Subscribe(this, &DialogDynamicAnnouncement::DeActivate);
    okayButton->Clicked.Subscribe(this, &DialogDynamicAnnouncement::OnOkay);
}

Task<> DialogDynamicAnnouncement::OnOkay()
{
    if (_data)
        co_await OpenButtonTarget(_data->FirstBtnAction, Text(_data->FirstBtnUrl));
    DeActivate();
}

} // namespace kestrova
