#pragma once

#include "screens/onboarding/forms/SignIn.h"

namespace kestrova {

/// What every request of the e-mail screens holds.
inline ReceiveDataLogin EmailForm(const QString& address, const QString& password)
{
    return {.email = address.trimmed(),
            .password = password,
            .udId = DeviceHelper::GetDeviceId(),
            .language = Language::CurrentLanguages(),
            .qualityTypes = DeviceHelper::GetQualityType(),
            .osType = OsTypes::Android};
}

} // namespace kestrova
