/*
 * Puts the user's state on the given stack in one fixed sequence, the holders of values first and
 * the services that work with them last. Some holders reach others through Instance():
 * LegendStatus asks SessionWeek for the current week, and SessionWeek asks EnvironmentVariable for
 * its lists.
 */
#include "user/UserServices.h"

#include "user/AccountInfoService.h"
#include "user/CachePriorityImages.h"
#include "user/UserManager.h"
#include "user/state/LegendStatus.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserBudget.h"
#include "user/state/UserConsents.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"
#include "user/state/UserProfile.h"
#include "user/state/UserTribune.h"

namespace kestrova {

void AddUserServices(ServiceStack& services)
{
    // The user's state, a piece for each concern; the session that fills them comes after them.
    services.Add<UserIdentity>();
    // Its constructor already reads LocalPrefs, so the preferences must be readable by the time
    // this service is built.
    services.Add<UserConsents>();
    services.Add<UserProfile>();
    services.Add<SessionWeek>();
    services.Add<UserBudget>();
    services.Add<UserJokers>();
    services.Add<LegendStatus>();
    services.Add<UserTribune>();
    services.Add<ServerSwitches>();
    services.Add<TutorialFlags>();
    services.Add<UserManager>();
    services.Add<CachePriorityImages>();
    services.Add<AccountInfoService>();
}

} // namespace kestrova
