/*
 * Asks the server whether the number is taken before registering it. A taken number brings a
 * warning whose OK button opens the sign-in screen, and a free one goes on to Register().
 */
#include "screens/onboarding/phone/PanelGsmSignUpOld.h"

#include "net/ServerFetchHelper.h"
#include "screens/onboarding/forms/SignIn.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

Task<> PanelGsmSignUpOld::Submit()
{
    DataLoginWithSms form = NumberForm();
    form.qualityTypes = DeviceHelper::GetQualityType();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::CheckIfPhoneNumberExists>(form);
    co_await OnNumberChecked(answer.data, answer.error);
}

void PanelGsmSignUpOld::OnRegistered()
{
    // Marked first, so that the base class's handling already finds it set.
    GameManager::Instance()->MarkFirstRegistration();
    PhonePanel::OnRegistered();
}

Task<> PanelGsmSignUpOld::OnNumberChecked(bool taken, ErrorByte error)
{
    // Tested before `taken`, so that a failed check is not mistaken for a free number.
    if (error) {
        Dialogs::ShowRefusal();
        co_return;
    }
    if (taken) {
        Dialogs::ShowWarning(Language::GetValue("AlreadyVerified")).BtnOkClicked.Subscribe(this, [] {
            PanelService::OpenPanel(PanelTypes::GsmSignIn);
        });
        co_return;
    }
    co_await Register(co_await SignIn::WithCity(RegistrationForm()));
}

} // namespace kestrova
