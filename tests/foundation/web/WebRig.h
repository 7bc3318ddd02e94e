#pragma once

#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/http/PictureHttpClient.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/web/WebStub.h"
#include "platform/PlatformServices.h"
#include "support/scene/SceneRig.h"

#include <QDeadlineTimer>

namespace kestrova {

/// The services that speak HTTP, and a server for them.
struct WebRig : SceneRig
{
    WebRig() { Restart(); }

    void Restart()
    {
        webServices.Clear();
        AddDesktopPlatform(webServices, {.dataFolder = folder.filePath("data")});
        BuildSettings::Instance()->geoIpUrl = web.Url("/json");
        webServices.Add<LocalPrefs>();
        webServices.Add<CalvrethHttpClient>();
        webServices.Add<PictureHttpClient>();
        webServices.Add<SpriteCache>();
    }

    /// Unlike RunUntil it does not wait for requests to end, and the clock stands still. Its patience is for a
    /// condition that never comes, not a measure of how quick the workers are: on a loaded machine their decodes take
    /// many times as long.
    [[nodiscard]] bool SpinUntil(const std::function<bool()>& condition)
    {
        for (const QDeadlineTimer deadline(120s); !condition() && !deadline.hasExpired();) {
            QCoreApplication::processEvents();
            loop.RunFrame();
        }
        return condition();
    }

    WebStub web;
    ServiceStack webServices;
};

} // namespace kestrova
