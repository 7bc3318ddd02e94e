/*
 * Registers the settings area's screens with the panel navigation and ties the two sound switches
 * to the players that obey them. Plain screens need only their panel type, while the two code
 * screens also take a data record through their SetData. The coupon history goes through a
 * coroutine of its own, so opening it waits for a server answer before there is a panel to fill.
 */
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
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {
namespace {

// A refused coupon list is told and opens nothing; one without its record opens on the history's empty look.
PanelTask OpenCouponHistory()
{
    // The answer is awaited before the panel is made, so a refused request leaves no unfilled
    // history on the screen.
    auto answer = co_await PanelService::WhileConnected(ServerFetchHelper::Fetch<Opcodes::FreeKickGetCoupons>());
    if (answer.HasError()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      Language::GetValue("StadiumServerError"));
        // Leaves the coroutine before a panel is created. The dialog has already told the player;
        // the error carries the server's code to whoever awaits the task.
        throw Error("The server refused the coupon history with code {0}", answer.error);
    }
    // A missing record is replaced by an empty one, so CodesHistoryCreated gets a list either way
    // and shows its empty look for one without coupons.
    co_return Providers::detail::CreateFilled<PanelPastMyCodes>({}, &PanelPastMyCodes::CodesHistoryCreated,
                                                                answer.data.value_or(DataFreeKickCoupons{}));
}

} // namespace

void RegisterSettingsFeature(ServiceStack&)
{
    // The players read their switches again once the settings have stored them.
    PanelSettings::IsMainSoundActivited.Subscribe(SoundManager::Instance(), &SoundManager::CheckMainSoundSettings);
    // Each switch has its own event, so changing one makes only its own player read again.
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
    // The data type has to match what the opener passes: PanelGSMLinkYourAccount opens this screen
    // with a country id, a phone code and a number.
    Providers::WithData<PanelGSMLinkYourAccountOTP, PanelGsmLinkYourAccountOtpProvider::Data>(
        PanelTypes::GsmLinkYourAccountOtp, &PanelGSMLinkYourAccountOTP::SetData);
    Providers::WithData<PanelGSMVerifyOTP, PanelGsmVerifiedOtpProvider::Data>(PanelTypes::GsmVerifiedOtp,
                                                                              &PanelGSMVerifyOTP::SetData);
    Providers::Custom(PanelTypes::PromoCode, OpenCouponHistory);
}

} // namespace kestrova
