#pragma once

#include "core/Clock.h"
#include "core/Guid.h"
#include "core/Property.h"
#include "core/Service.h"
#include "protocol/Enumerations.h"

namespace kestrova {

/// Who is signed in: the user's and the session's ids, the kind of account and where the user may play from.
class UserIdentity : public Service<UserIdentity>
{
public:
    PROPERTY(Guid, UserId)
    PROPERTY(Guid, SessionId)
    PROPERTY(QString, AccountNumber)
    OBSERVED_PROPERTY(RegistrationTypes, RegistrationType, RegistrationTypesChanged)
    /// Whether content that is limited by country may be shown; absent until the first country check has ended.
    PROPERTY(std::optional<bool>, IsCountryAllowed)
    PROPERTY(Seconds, SplashStartTime)
};

} // namespace kestrova
