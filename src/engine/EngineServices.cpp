/*
 * Fills the stack with the engine's services in an order that also sets their end: the last one
 * added is destroyed first.
 */
#include "engine/EngineServices.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/controls/PictureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenPlayer.h"

namespace kestrova {

void AddEngineServices(ServiceStack& services, QSize windowSize)
{
    services.Add<AudioPlayer>();
    services.Add<TweenPlayer>();
    services.Add<PictureCache>();
    services.Add<Stage>(windowSize);
    services.Add<Templates>();
}

} // namespace kestrova
