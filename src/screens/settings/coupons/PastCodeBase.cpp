/*
 * Fills one coupon card and answers its three buttons. SetData puts the record's texts into the
 * controls and keeps the two addresses, which are read only when a button is tapped; the code to
 * copy is read back from its label. Both addresses open in the web page panel.
 */
#include "screens/settings/coupons/PastCodeBase.h"

#include "foundation/formatting/HtmlColor.h"
#include "foundation/pictures/RemotePicture.h"
#include "platform/Clipboard.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void PastCodeBase::Registration()
{
    MyObject::Registration();
    copyCodeButton->Clicked.Subscribe(this, &PastCodeBase::CopyCodeToClipboard);
    useCodeButton->Clicked.Subscribe(this, &PastCodeBase::CopyCodeAndOpenURL);
    termsOfUseButton->Clicked.Subscribe(this, &PastCodeBase::OpenTermsOfUseURL);
}

void PastCodeBase::SetData(const DataFreeKickCoupon& coupon)
{
    copyCodeButton->SetText(Text(coupon.ClaimButtonText));
    termsOfUseButton->SetText(Text(coupon.TermsAndConditionsText));
    // The button depends on its text and not on the link, so a coupon without a terms text has
    // none to tap.
    termsOfUseButton->SetActive(!Text(coupon.TermsAndConditionsText).isEmpty());
    codeTitleText->SetText(Text(coupon.FreeKickTitle));
    // A colour that cannot be parsed gives a black title.
    codeTitleText->SetColor(ParseHtmlColor(Text(coupon.BackgroundColor)).value_or(QColor(Qt::black)));
    // The day shown is the player's own: a UTC time of 23:30 gives the next day's date at UTC+3.
    // Without a claim time the label is emptied.
    dateText->SetText(coupon.ClaimedAt ? coupon.ClaimedAt->ToQDateTime().toLocalTime().toString("dd.MM.yyyy")
                                       : QString());
    codeText->SetText(Text(coupon.Code));
    _codeUrl = Text(coupon.ClaimUrl);
    _termsOfUseUrl = Text(coupon.TermsAndConditionsLink);
    if (!Text(coupon.BackgroundImage).isEmpty())
        ShowRemotePicture(bg, coupon.BackgroundImage, Days(90));
}

void PastCodeBase::CopyCodeToClipboard()
{
    Clipboard::Instance()->SetText(codeText->Text());
    GetToastFeedback();
}

void PastCodeBase::CopyCodeAndOpenURL()
{
    // Copied first, so the code is ready to paste when the web page opens.
    CopyCodeToClipboard();
    OpenURL(_codeUrl);
}

void PastCodeBase::OpenURL(const QString& url)
{
    PanelService::OpenPanel(PanelTypes::WebPage, PanelWebPageProvider::Data{url});
}

void PastCodeBase::GetToastFeedback()
{
    PanelService::OpenPanel(PanelTypes::ToastFeedback,
                            PanelToastFeedbackProvider::Data{"TXT_PROFILE_ACCOUNT_NUMBER_COPY_TXT"});
}

} // namespace kestrova
