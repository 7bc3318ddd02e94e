#include "screens/onboarding/phone/PanelGsmSignUpOld.h"

#include "net/ServerManager.h"
#include "screens/onboarding/forms/SignIn.h"
#include "session/GameManager.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void PanelGsmSignUpOld::Registration()
{
    PhonePanel::Registration();
    ServerManager::Instance()->RegisterHandler<Opcodes::CheckIfPhoneNumberExists>(this,
                                                                                  &PanelGsmSignUpOld::OnNumberChecked);
}

Task<> PanelGsmSignUpOld::Submit()
{
    DataLoginWithSms form = NumberForm();
    form.qualityTypes = DeviceHelper::GetQualityType();
    ServerManager::Instance()->Send<Opcodes::CheckIfPhoneNumberExists>(form);
    return Completed();
}

void PanelGsmSignUpOld::OnRegistered()
{
    GameManager::Instance()->MarkFirstRegistration();
    PhonePanel::OnRegistered();
}

Task<> PanelGsmSignUpOld::OnNumberChecked(bool taken, ErrorByte error)
{
    if (error)
        co_return;
    if (taken) {
        Dialogs::ShowWarning(Language::GetValue("AlreadyVerified")).BtnOkClicked.Subscribe(this, [] {
            PanelService::OpenPanel(PanelTypes::GsmSignIn);
        });
        co_return;
    }
    const auto form = co_await SignIn::WithCity(RegistrationForm());
    ServerManager::Instance()->Send<Opcodes::RegisterWithSms>(form);
}

} // namespace kestrova
