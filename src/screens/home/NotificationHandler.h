#pragma once

#include <QObject>

namespace kestrova {

/// Asks for the notification permission when a match of the current week is about to start, at most once a day.
class NotificationHandler : public QObject
{
public:
    void TryEnqueueNotificationPermission();
};

} // namespace kestrova
