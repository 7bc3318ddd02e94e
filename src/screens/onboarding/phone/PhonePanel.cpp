#include "screens/onboarding/phone/PhonePanel.h"

#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/onboarding/forms/SignIn.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void PhonePanel::Registration()
{
    FormPanel::Registration();
    btnSubmit->SetInteractable(false);
    btnSubmit->Clicked.Subscribe(this, &PhonePanel::Submit);
    phone->Judged.Subscribe(btnSubmit, &Button::SetInteractable);
    phone->Submitted.Subscribe(btnSubmit, &Button::Click);

    ServerManager::Instance()->RegisterHandler<Opcodes::RegisterWithSms>(
        this, [this](std::optional<bool> sent, ErrorByte error) {
            if (error)
                SignIn::ShowRefusal<RegisterErrorCodes>(*error);
            else if (SaysNo(sent, error))
                Dialogs::ShowRefusal();
            else
                OnRegistered();
        });
}

DataLoginWithSms PhonePanel::NumberForm() const
{
    const PhoneNumber typed = phone->Value();
    return {.Number = typed.number, .DeviceId = DeviceHelper::GetDeviceId(), .CountryId = typed.countryId};
}

DataRegisterWithSms PhonePanel::RegistrationForm() const
{
    const UserManager& user = *UserManager::Instance();
    return {SignIn::WithDevice(NumberForm()), user.IsTermOfUseAccepted(), user.IsKvkkAccepted(),
            SignIn::ReferralNumber()};
}

void PhonePanel::OpenCodeScreen(GsmState state) const
{
    const PhoneNumber typed = phone->Value();
    PanelService::OpenPanel(PanelTypes::GsmOtp,
                            PanelGsmOtpProvider::Data{state, typed.number, typed.phoneCode, typed.countryId});
}

} // namespace kestrova
