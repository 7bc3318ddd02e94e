#include "session/SessionServices.h"

#include "session/ApplicationManager.h"
#include "session/GameManager.h"
#include "session/SceneService.h"
#include "session/config/DevelopmentConfigSource.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "session/maintenance/MaintenanceSystem.h"
#include "session/notices/ForceRegistrationListener.h"
#include "session/notices/NewUserAnnouncement.h"
#include "session/notifications/FirebaseInitializer.h"

namespace kestrova {

void AddSessionServices(ServiceStack& services)
{
    services.Add<ApplicationManager>();
    services.Add<SceneService>();
    // It needs the HTTP client, so it cannot be added with the rest of the platform. A test's fake is there already.
    if (!RemoteConfigSource::Instance())
        services.Add<DevelopmentConfigSource>();
    const FirebaseInitializer& push = services.Add<FirebaseInitializer>();
    // A restart waits for the configuration, so after a failed start the fetch must get its turn to fail too.
    services.Add<FirebaseRemoteConfigService>().isServiceFamilyReady = [&push] { return push.HasStartEnded(); };
    services.Add<GameManager>();
    services.Add<MaintenanceSystem>();
    services.Add<NewUserAnnouncement>();
    services.Add<ForceRegistrationListener>();
}

} // namespace kestrova
