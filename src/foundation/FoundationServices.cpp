/*
 * Registers the foundation's services in a fixed order, with those that belong with server data in
 * a group of their own in the middle. ServerData must already exist, because that group begins by
 * giving it a way to read local preferences.
 */
#include "foundation/FoundationServices.h"

#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/http/PictureHttpClient.h"
#include "foundation/language/Language.h"
#include "foundation/lookup/LookupLists.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/CacheService.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/RemotePrefs.h"
#include "foundation/time/TimerCheck.h"
#include "foundation/views/UIManager.h"
#include "net/ServerData.h"

namespace kestrova {

namespace {

void AddServerBackedServices(ServiceStack& services)
{
    // A key that is not stored gives nullopt, so the reader can tell a missing preference from one
    // stored as an empty text. It reads through LocalPrefs, which is added before this function is
    // called.
    ServerData::Instance()->SetPreferenceReader([](const QString& key) {
        return LocalPrefs::TryGet(key) ? std::optional(LocalPrefs::GetString(key)) : std::nullopt;
    });
    services.Add<TimerCheck>();
    services.Add<RemotePrefs>();
    // The inner call runs first, so EnvironmentVariable is added before its Builder, which
    // receives the result.
    services.Add<EnvironmentVariable::Builder>(services.Add<EnvironmentVariable>());
    services.Add<CountryHelper>();
    services.Add<CityHelper>();
    services.Add<GenderHelper>();
    services.Add<CarBrandsHelper>();
    services.Add<SupportableTeamHelper>();
    services.Add<PartnershipHelper>();
}

} // namespace

// The order of these calls is the order in which the services are added, so a new service belongs
// after those it uses while being constructed.
void AddFoundationServices(ServiceStack& services)
{
    services.Add<LocalPrefs>();
    services.Add<CacheService>();
    services.Add<CalvrethHttpClient>();
    services.Add<PictureHttpClient>();
    services.Add<SpriteCache>();
    services.Add<Language>();
    AddServerBackedServices(services);
    services.Add<SoundManager>();
    services.Add<SFXManager>();
    services.Add<UIManager>();
    services.Add<ActionQueueService>();
}

} // namespace kestrova
