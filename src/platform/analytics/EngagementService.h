#pragma once

#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/Service.h"
#include "platform/analytics/EventTables.h"

namespace kestrova {

KESTROVA_ENUM(EngagementFeature, Personalization, NetworkReporting, Inbox)

/// The outside service that keeps a profile of the user and delivers push notifications. A call that hands something
/// over throws when the service is unavailable.
class EngagementService : public Service<EngagementService>
{
public:
    struct LaunchOptions
    {
        QString accountId;
        QString accountToken;
        int debugLevel = 0;
    };

    struct NotificationChannel
    {
        QString id;
        QString name;
        QString description;
        int importance = 0;
        bool showsBadge = false;
    };

    virtual void Launch(const LaunchOptions& options) = 0;
    virtual void Enable(EngagementFeature feature) = 0;
    virtual void CreateNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void RegisterForPush() = 0;
    virtual void ResetBadgeCount() = 0;
    /// Asks the user to allow notifications. PushPermissionResponded always follows, in a later frame.
    virtual void PromptForPushPermission(bool fallBackToSettings) = 0;

    virtual void LogInUser(const TextTable& profile) = 0;
    virtual void RecordEvent(const QString& name, const std::optional<ValueTable>& properties) = 0;

    virtual QString InstallId() const = 0;
    virtual bool IsReachable() const = 0;

    Event<QString> PushPermissionResponded;
    /// The user opened a notification; the argument is its data as JSON text.
    Event<QString> PushOpened;
};

} // namespace kestrova
