/*
 * Adds reporting to the notice: closing it or clicking one of its two action buttons first marks
 * the announcement ID() as shown.
 */
#include "screens/popups/notices/DialogPublicNotice.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

void DialogPublicNotice::SetTitleImageUrl(const OptionalText& url)
{
    TryShowPicture(imgLogo, url, Days(30));
}

void DialogPublicNotice::PanelClosed()
{
    MarkAnnouncementAsShown(ID());
    DeActivate();
}

Task<> DialogPublicNotice::OnBtnClicked(PanelTypes type)
{
    MarkAnnouncementAsShown(ID());
    return NoticeDialog::OnBtnClicked(type);
}

} // namespace kestrova
