/*
 * Puts the desktop services on the caller's stack in a single pass, settings and data folder
 * first. Whether options.dataFolder is empty decides both where shared pictures go and which key
 * store is added, and the session bus and the windowing platform settle the rest.
 */
#include "platform/PlatformServices.h"

#include "platform/AppLinks.h"
#include "platform/DataFolder.h"
#include "platform/desktop/DesktopAudioOutput.h"
#include "platform/desktop/DesktopClipboard.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopGameServicesSignIn.h"
#include "platform/desktop/DesktopMemoryMonitor.h"
#include "platform/desktop/DesktopNotificationPermission.h"
#include "platform/desktop/DesktopPushMessaging.h"
#include "platform/desktop/DesktopScreenAwake.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/DesktopWebViews.h"
#include "platform/desktop/KeychainKeyStore.h"
#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/analytics/DesktopAnalytics.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace kestrova {

void AddDesktopPlatform(ServiceStack& services, const PlatformOptions& options)
{
    services.Add<ActiveSettings>(options.settings);
    // Has to come before the share sheet, whose folder may be worked out through
    // DataFolder::File(), which needs the instance. An empty path is resolved inside DataFolder,
    // so options.dataFolder stays empty for the checks below.
    services.Add<DataFolder>(options.dataFolder);
    services.Add<AppLinks>(options.launchLink);
    services.Add<DesktopDevice>();
    services.Add<DesktopUrlOpener>();
    services.Add<DesktopClipboard>();
    services.Add<DesktopWebViews>();
    // A client with a folder of its own, as in a test, keeps what it shares there too.
    services.Add<DesktopShareSheet>(
        options.dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Kestrova"
                                     : DataFolder::File("Shared"));
    services.Add<DesktopScreenAwake>();
    services.Add<DesktopMemoryMonitor>();
    // A client that nobody sees, as in a test, is not heard either.
    if (QGuiApplication::platformName() != "offscreen")
        services.Add<DesktopAudioOutput>();
    services.Add<DesktopNotificationPermission>();
    services.Add<DesktopGameServicesSignIn>();
    services.Add<DesktopPushMessaging>();
    AddDesktopAnalytics(services);
    // Exactly one key store is added. With a named folder such as /tmp/a the first condition is
    // already false, so the bus is not asked about and FileKeyStore is used.
    if (options.dataFolder.isEmpty() && LinuxSystem::HasSessionBus())
        services.Add<KeychainKeyStore>();
    else
        services.Add<FileKeyStore>();
}

} // namespace kestrova
