#pragma once

#include "core/Task.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/http/RegionHelper.h"
#include "foundation/language/Language.h"
#include "platform/BuildSettings.h"
#include "protocol/Refusals.h"
#include "protocol/records/SignInRecords.h"
#include "ui/dialogs/Dialogs.h"

/// What the ways of signing in and up have in common.
namespace kestrova::SignIn {

/// Absent while the device has none.
OptionalText PushToken();
/// What a sign-up carries; absent rather than empty.
OptionalText ReferralNumber();
/// Tells the install-attribution service of a new account.
void ReportRegistration(const QString& method);

/// `form` with what the phone and game-services requests say about the device.
template <class Form>
Form WithDevice(Form form)
{
    form.DeviceId = DeviceHelper::GetDeviceId();
    form.Language = Language::CurrentLanguages();
    form.qualityTypes = DeviceHelper::GetQualityType();
    form.FirebaseToken = PushToken();
    return form;
}

/// `form` with the city. Like WithOrigin() it may take seconds, and never fails.
template <class Form>
Task<Form> WithCity(Form form)
{
    form.City = co_await RegionHelper::GetCity();
    co_return form;
}

/// `form` with the client's version and where in the world it is.
template <class Form>
Task<Form> WithOrigin(Form form)
{
    form.CountryCode = co_await RegionHelper::GetRegion();
    form.Version = BuildSettings::Instance()->version;
    form.IP = co_await RegionHelper::GetPublicIp();
    co_return co_await WithCity(std::move(form));
}

/// Warns of the server's error, which is one of `Codes`.
template <class Codes>
DialogOkay& ShowRefusal(std::uint8_t error)
{
    return Dialogs::ShowWarning(Dialogs::RefusalText(EnumName(static_cast<Codes>(error))));
}

/// Whether the server could not send a new code, or would not; if so, the player has been told.
template <class Codes>
bool NewCodeRefused(std::optional<bool> sent, std::optional<std::uint8_t> error)
{
    if (error)
        ShowRefusal<Codes>(*error);
    else if (SaysNo(sent, error))
        Dialogs::ShowRefusal();
    else
        return false;
    return true;
}

} // namespace kestrova::SignIn
