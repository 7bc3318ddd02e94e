#pragma once

#include "core/Property.h"
#include "core/Service.h"

namespace kestrova {

/// The terms of use and the personal-data notice, as the player last answered them on this device.
class UserConsents : public Service<UserConsents>
{
public:
    /// Reads the stored answers; one never given counts as accepted.
    UserConsents();

    PROPERTY(bool, IsTermOfUseAccepted)
    PROPERTY(bool, IsKvkkAccepted)
};

} // namespace kestrova
