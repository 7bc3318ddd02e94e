#include "foundation/FoundationServices.h"

#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/CacheService.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/views/UIManager.h"

namespace kestrova {

void AddFoundationServices(ServiceStack& services)
{
    services.Add<LocalPrefs>();
    services.Add<CacheService>();
    services.Add<CalvrethHttpClient>();
    services.Add<SpriteCache>();
    services.Add<Language>();
    services.Add<SoundManager>();
    services.Add<SFXManager>();
    services.Add<UIManager>();
    services.Add<ActionQueueService>();
}

} // namespace kestrova
