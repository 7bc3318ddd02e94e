#pragma once

#include "platform/GameServicesSignIn.h"

namespace kestrova {

/// A desktop has no game services. A development build plays a player whose id is made once and kept in the data
/// folder; in a release build every attempt fails.
class DesktopGameServicesSignIn : public GameServicesSignIn
{
public:
    Task<SignInStatus> Authenticate() override;
    QString PlayerId() const override { return _playerId; }

private:
    QString _playerId;
};

} // namespace kestrova
