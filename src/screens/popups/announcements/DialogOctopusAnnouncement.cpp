/*
 * Fills the poster while it is inactive and activates it at the end. A button opens its target
 * first, then goes through PanelClosed, which reports the announcement and closes.
 */
#include "screens/popups/announcements/DialogOctopusAnnouncement.h"

#include "screens/popups/PopupActions.h"
#include "screens/popups/announcements/AnnouncementCategoryTypes.h"

namespace kestrova {

Task<> DialogOctopusAnnouncement::SetAnnouncementData(AnnouncementData announcement)
{
    SetActive(false);
    // Has to precede the texts below, since Title() and Description() return what it stores.
    SetContent(announcement);
    SetWelcome(announcement.Category == int(AnnouncementCategoryTypes::WelcomeGift));
    // The result is not looked at, so a failed picture does not keep the poster hidden.
    co_await TryShowPicture(imgLogo, announcement.TitleImageUrl, Days(180));
    co_await TryShowPicture(backgroundImage, announcement.BackgroundImageUrl, Days(180));

    txtTitle->SetText(Title());
    txtDescription->SetText(Description());
    SetInfo();
    SetActive(true);
}

void DialogOctopusAnnouncement::Registration()
{
    DialogPublicNotice::Registration();
    SetShowHomePanel(true);
}

Task<> DialogOctopusAnnouncement::OnBtnClicked(PanelTypes type)
{
    co_await OpenButtonTarget(type, Url());
    PanelClosed();
}

} // namespace kestrova
