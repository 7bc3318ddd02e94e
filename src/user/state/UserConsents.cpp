/*
 * Starts from the stored consent answers: a missing preference or a number other than 0 means
 * accepted, and a stored 0 means refused.
 */
#include "user/state/UserConsents.h"

#include "foundation/storage/LocalPrefs.h"

namespace kestrova {

UserConsents::UserConsents()
{
    using namespace PlayerPrefConstants;
    SetIsTermOfUseAccepted(!LocalPrefs::TryGet(PLAYER_PREFS_TOS) || LocalPrefs::GetInt(PLAYER_PREFS_TOS) != 0);
    SetIsKvkkAccepted(!LocalPrefs::TryGet(PLAYER_PREFS_KVKK) || LocalPrefs::GetInt(PLAYER_PREFS_KVKK) != 0);
}

} // namespace kestrova
