/*
 * Fills the partner's pop-up with the server's texts and optional background, and reports through
 * OnClosed when it is hidden.
 */
#include "screens/customisation/levels/ProfileLevelInfo.h"

#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

void ProfileLevelInfo::Registration()
{
    Dialog::Registration();
    m_okayButton->Clicked.Subscribe(this, [this] { Destroy(); });
}

void ProfileLevelInfo::SetData(const DataCustomPopupPartnerShip& data)
{
    // The layout may lack this picture, so it is checked before use; the texts and the button are
    // required.
    if (m_imageBackground) {
        // The layout's own ground shows where the server gives no picture.
        m_imageBackground->SetActive(data.BackgroundUrl.has_value());
        if (data.BackgroundUrl)
            ShowRemotePicture(m_imageBackground, data.BackgroundUrl, Days(30));
    }
    m_titleText->SetText(Text(data.Title));
    m_descriptionText->SetText(Text(data.Description));
    m_okayButton->SetText(Text(data.ButtonText));
}

void ProfileLevelInfo::OnHidden()
{
    // The base class finishes its own hiding before the subscribers of OnClosed run.
    Dialog::OnHidden();
    OnClosed.Raise();
}

} // namespace kestrova
