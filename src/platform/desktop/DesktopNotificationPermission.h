#pragma once

#include "core/Build.h"
#include "core/Error.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/NotificationPermission.h"

#include <QFile>

namespace kestrova {

/// A desktop has no such permission. A development build plays a user who allows it when asked, and remembers that
/// in a file of the data folder; a release build never has it.
class DesktopNotificationPermission : public NotificationPermission
{
public:
    bool IsGranted() const override { return DevelopmentBuild && QFile::exists(Marker()); }

    void OpenSettings() override
    {
        if (!DevelopmentBuild)
            throw Error("The notification settings are unavailable.");
        Files::Replace(Marker(), {});
    }

private:
    static QString Marker() { return DataFolder::File("notifications-allowed"); }
};

} // namespace kestrova
