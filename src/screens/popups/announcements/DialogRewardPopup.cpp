/*
 * Fills the dialog from the server's record: texts and buttons at once, the two pictures through
 * the task that Init returns.
 */
#include "screens/popups/announcements/DialogRewardPopup.h"

#include "screens/popups/PopupActions.h"

namespace kestrova {

Task<> DialogRewardPopup::Init(const InitialRewardPopupData& data)
{
    headerText->SetText(Text(data.headerText));
    descriptionText->SetText(Text(data.descriptionText));
    actionButton->SetText(Text(data.buttonText));
    // A button without a text is hidden.
    actionButton->SetActive(!Text(data.buttonText).isEmpty());
    if (data.buttonAction) {
        // The action is copied into the handler, because the click comes after Init has returned
        // and `data` is only a reference.
        actionButton->Clicked.Subscribe(this, [this, type = static_cast<PanelTypes>(*data.buttonAction)] {
            // Not awaited, so the dialog closes without waiting for the target.
            OpenButtonTarget(type);
            DeActivate();
        });
    }

    headerTextImage->SetActive(!Text(data.headerTextLogo).isEmpty());
    return WhenAll(TryShowPicture(backgroundImage, data.backgroundUrl, Days(90)),
                   TryShowPicture(headerTextImage, data.headerTextLogo, Days(90)));
}

void DialogRewardPopup::Registration()
{
    Dialog::Registration();
    closeButton->Clicked.Subscribe(this, &DialogRewardPopup::DeActivate);
}

} // namespace kestrova
