#pragma once

#include "platform/BuildSettings.h"

namespace kestrova {

struct PlatformOptions
{
    BuildSettings settings = BuildSettings::Embedded();
    /// Empty for the usual place. A folder that is named holds the key store's key too, so it is complete in itself.
    QString dataFolder;
    QString launchLink;
};

/// Adds the desktop's implementation of every platform interface. The frame loop and AppLifecycle come before them;
/// a test's fake comes after them, and is then the one that Instance() finds.
void AddDesktopPlatform(ServiceStack& services, const PlatformOptions& options);

} // namespace kestrova
