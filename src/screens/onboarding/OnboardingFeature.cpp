/*
 * Sets up the onboarding part of the program in one call: it adds the Referral service, supplies
 * the store login id to analytics and binds panel types to panel classes. Other code opens these
 * screens by type, so a class such as PanelGsmSignUpOld can be exchanged here without touching its
 * callers.
 */
#include "analytics/AnalyticsContext.h"
#include "platform/GameServicesSignIn.h"
#include "screens/onboarding/email/PanelEmailConfirmation.h"
#include "screens/onboarding/email/PanelEmailSignIn.h"
#include "screens/onboarding/email/PanelForgotPassword.h"
#include "screens/onboarding/entry/PanelOnset.h"
#include "screens/onboarding/entry/Referral.h"
#include "screens/onboarding/legal/PanelTermsOfUse.h"
#include "screens/onboarding/phone/PanelGsmSignIn.h"
#include "screens/onboarding/phone/PanelGsmSignUpOld.h"
#include "screens/onboarding/phone/PanelGsmotpNew.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterOnboardingFeature(ServiceStack& services)
{
    services.Add<Referral>();
    // The id is read when the lambda runs, not at registration, so no player needs to be signed in
    // yet.
    AnalyticsContext::Instance()->StoreLoginId.Provide(GameServicesSignIn::Instance(),
                                                       [] { return GameServicesSignIn::Instance()->PlayerId(); });

    Providers::Plain<PanelTermsOfUse>(PanelTypes::TermOfUse);
    Providers::WithData<PanelOnset, PanelOnsetProvider::Data>(
        PanelTypes::Onset, [](PanelOnset& panel, const PanelOnsetProvider::Data& data) { panel.SetState(data.state); });
    Providers::Plain<PanelGsmSignIn>(PanelTypes::GsmSignIn);
    Providers::Plain<PanelGsmSignUpOld>(PanelTypes::GsmSignUp);
    // The data given on opening goes straight to SetData; panels registered as Plain take none.
    Providers::WithData<PanelGsmotpNew, PanelGsmOtpProvider::Data>(PanelTypes::GsmOtp, &PanelGsmotpNew::SetData);
    Providers::Plain<PanelEmailSignIn>(PanelTypes::EmailSignIn);
    Providers::Plain<PanelEmailConfirmation>(PanelTypes::EmailConfirmation);
    Providers::Plain<PanelForgotPassword>(PanelTypes::ForgotPassword);
}

} // namespace kestrova
