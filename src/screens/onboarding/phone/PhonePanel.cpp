#include "screens/onboarding/phone/PhonePanel.h"

#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/onboarding/forms/SignIn.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserConsents.h"

namespace kestrova {

void PhonePanel::Registration()
{
    FormPanel::Registration();
    btnSubmit->SetInteractable(false);
    btnSubmit->Clicked.Subscribe(this, &PhonePanel::Submit);
    phone->Judged.Subscribe(btnSubmit, &Button::SetInteractable);
    phone->Submitted.Subscribe(btnSubmit, &Button::Click);
}

Task<> PhonePanel::Register(DataRegisterWithSms form)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::RegisterWithSms>(form);
    if (answer.error)
        SignIn::ShowRefusal<RegisterErrorCodes>(*answer.error);
    else if (SaysNo(answer.data, answer.error))
        Dialogs::ShowRefusal();
    else
        OnRegistered();
}

DataLoginWithSms PhonePanel::NumberForm() const
{
    const PhoneNumber typed = phone->Value();
    return {.Number = typed.number, .DeviceId = DeviceHelper::GetDeviceId(), .CountryId = typed.countryId};
}

DataRegisterWithSms PhonePanel::RegistrationForm() const
{
    return {SignIn::WithDevice(NumberForm()), UserConsents::Instance()->IsTermOfUseAccepted(),
            UserConsents::Instance()->IsKvkkAccepted(), SignIn::ReferralNumber()};
}

void PhonePanel::OpenCodeScreen(GsmState state) const
{
    const PhoneNumber typed = phone->Value();
    PanelService::OpenPanel(PanelTypes::GsmOtp,
                            PanelGsmOtpProvider::Data{state, typed.number, typed.phoneCode, typed.countryId});
}

} // namespace kestrova
