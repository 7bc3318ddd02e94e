#pragma once

#include "core/Cancellation.h"
#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/AnnouncementRecords.h"

namespace kestrova {

/// Receives the notifications that take over the screen at once, and clears the way for them.
class ForceRegistrationListener : public Service<ForceRegistrationListener>
{
public:
    ForceRegistrationListener();

    /// As soon as a notification arrives.
    static inline Event<> NotificationAction;
    /// Its pictures have been tried and nothing is in its way: the dialog is due.
    static inline Event<GenericNotificationData> NotificationReady;

private:
    Task<> OnNotification(std::optional<GenericNotificationData> notification);

    CancellationSource _connection;
};

} // namespace kestrova
