#pragma once

#include "core/EnumNames.h"
#include "core/Service.h"
#include "core/Task.h"

namespace kestrova {

KESTROVA_ENUM(SignInStatus, Success, InternalError, Canceled)

/// The player's account with the platform's game services.
class GameServicesSignIn : public Service<GameServicesSignIn>
{
public:
    /// Activates the services and makes one attempt to sign in. It always answers, in a later frame.
    virtual Task<SignInStatus> Authenticate() = 0;
    /// Empty until an attempt has succeeded.
    virtual QString PlayerId() const = 0;
};

} // namespace kestrova
