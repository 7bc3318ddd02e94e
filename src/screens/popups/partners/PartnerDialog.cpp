/*
 * Writes a partner popup's texts and pictures into its controls and keeps the target for its OK
 * button.
 */
#include "screens/popups/partners/PartnerDialog.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

Task<> PartnerDialog::Fill(DataCustomPopupPartnerShip popup)
{
    txtTitle->SetText(Text(popup.Title));
    txtDescription->SetText(Text(popup.Description));
    btnOk->SetText(Text(popup.ButtonText));
    _direction = static_cast<PanelTypes>(popup.OpenPanelType);

    // Held rather than awaited here, so the button's picture need not wait for the background.
    const Task<bool> background = TryShowPicture(imgBackground, popup.BackgroundUrl, Days(30));
    SetButtonPictured(co_await TryShowPicture(imgButton, popup.ButtonBackground, Days(30)));
    co_await background;
}

} // namespace kestrova
