#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/PanelPartnerCardOTP.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterPartnerCardFeature(ServiceStack&)
{
    Providers::Plain<PanelPartnerCard>(PanelTypes::ViRivo);
    Providers::WithData<PanelPartnerCardOTP, PanelPartnerCardOtpProvider::Data>(PanelTypes::PartnerCardOtp,
                                                                                &PanelPartnerCardOTP::SetData);
}

} // namespace kestrova
