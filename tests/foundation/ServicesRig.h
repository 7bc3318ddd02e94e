#pragma once

#include "foundation/storage/LocalPrefs.h"
#include "platform/PlatformServices.h"
#include "support/platform/FakePlatform.h"
#include "support/scene/SceneRig.h"

namespace kestrova {

/// A stage, a device and empty preferences. The test adds the services that it is about.
class ServicesRig : public SceneRig
{
public:
    ServicesRig()
    {
        AddDesktopPlatform(services, {.dataFolder = folder.path()});
        device = &services.Add<FakeDevice>();
        services.Add<LocalPrefs>();
    }

    FakeDevice* device;
};

} // namespace kestrova
