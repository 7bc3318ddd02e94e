#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "screens/debug/DebugConsole.h"
#include "screens/settings/coupons/DialogEnterPromoCode.h"
#include "screens/settings/coupons/PanelPastMyCodes.h"
#include "screens/settings/linking/PanelGSMLinkYourAccount.h"
#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"
#include "screens/settings/menu/PanelSideBar.h"
#include "screens/settings/pages/InformationPages.h"
#include "screens/settings/preferences/PanelSettings.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterSettingsFeature(ServiceStack&)
{
    // The players read their switches again once the settings have stored them.
    PanelSettings::IsMainSoundActivited.Subscribe(SoundManager::Instance(), &SoundManager::CheckMainSoundSettings);
    PanelSettings::IsSFXActivated.Subscribe(SFXManager::Instance(), &SFXManager::CheckSFXSettings);
    // No screen offers the promo-code prompt; testers reach it here.
    if (DebugConsole* console = DebugConsole::Instance())
        console->Add(
            {"Promo code", {{"Enter a promo code", DebugOption::Action{[] { DialogEnterPromoCode::Show(); }, true}}}});

    Providers::Plain<PanelSideBar>(PanelTypes::SideBar);
    Providers::Plain<PanelAwards>(PanelTypes::Rewards);
    Providers::Plain<PanelContactFaqNew>(PanelTypes::FrequentlyAskedQuestions);
    Providers::Plain<PanelGameRules>(PanelTypes::GameRules);
    Providers::Plain<PanelCompetitionCondition>(PanelTypes::CompetitionCondition);
    Providers::Plain<PanelSettings>(PanelTypes::Settings);
    Providers::Plain<PanelGSMLinkYourAccount>(PanelTypes::GsmLinkYourAccount);
    Providers::WithData<PanelGSMLinkYourAccountOTP, PanelGsmLinkYourAccountOtpProvider::Data>(
        PanelTypes::GsmLinkYourAccountOtp, &PanelGSMLinkYourAccountOTP::SetData);
    Providers::WithData<PanelGSMVerifyOTP, PanelGsmVerifiedOtpProvider::Data>(PanelTypes::GsmVerifiedOtp,
                                                                              &PanelGSMVerifyOTP::SetData);
    Providers::Fetching<PanelPastMyCodes, Opcodes::FreeKickGetCoupons>(PanelTypes::PromoCode,
                                                                       &PanelPastMyCodes::CodesHistoryCreated);
}

} // namespace kestrova
