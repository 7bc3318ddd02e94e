#pragma once

#include "core/Service.h"

namespace kestrova {

/// The system's permission to show notifications. Its prompt is raised through EngagementService.
class NotificationPermission : public Service<NotificationPermission>
{
public:
    virtual bool IsGranted() const = 0;
    /// Leads the user to where the system lets them allow the app's notifications. Throws if there is no such place.
    virtual void OpenSettings() = 0;
};

} // namespace kestrova
