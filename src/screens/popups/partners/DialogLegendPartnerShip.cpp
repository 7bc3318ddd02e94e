/*
 * Shows a partner's offer, which either close control destroys at once, while OK waits for its
 * target to open first.
 */
#include "screens/popups/partners/DialogLegendPartnerShip.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

void DialogLegendPartnerShip::SetData(const DataCustomPopupPartnerShip& popup)
{
    TryShowPicture(imgLogo, popup.ImageUrl, Days(30));
    Fill(popup);
}

void DialogLegendPartnerShip::Registration()
{
    PartnerDialog::Registration();
    btnOk->Clicked.Subscribe(this, &DialogLegendPartnerShip::OnOk);
    btnClose->Clicked.Subscribe(this, &DialogLegendPartnerShip::Destroy);
    btnCloseArea->Clicked.Subscribe(this, &DialogLegendPartnerShip::Destroy);
}

void DialogLegendPartnerShip::OnHidden()
{
    PartnerDialog::OnHidden();
    // The caller sets this ID separately from SetData, so it has to be there before the popup can
    // hide.
    MarkAnnouncementAsShown(ID());
}

Task<> DialogLegendPartnerShip::OnOk()
{
    co_await OpenButtonTarget(_direction);
    Destroy();
}

} // namespace kestrova
