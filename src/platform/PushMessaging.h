#pragma once

#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"

#include <QMap>

namespace kestrova {

KESTROVA_ENUM(DependencyStatus, Available = 0, Unavailable = 1)

struct PushMessage
{
    std::optional<QMap<QString, QString>> data{};

    QString ToString() const { return Format("data keys [{0}]", data ? data->keys().join(", ") : QString()); }
};

/// The outside service that delivers push messages, and the family of services that starts with it: installation ids,
/// app analytics and crash reports.
class PushMessaging : public Service<PushMessaging>
{
public:
    struct Reporting
    {
        bool uncaughtErrorsAreFatal = true;
        bool collectsAnalytics = false;
    };

    /// Starts the family. Nothing else may be called unless it answers Available.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetReporting(Reporting reporting) = 0;
    virtual Task<QString> FetchInstallationId() = 0;
    /// Empty if there is none to be had.
    virtual Task<QString> FetchToken() = 0;

    Event<QString> TokenReceived;
    Event<std::optional<PushMessage>> MessageReceived;
};

} // namespace kestrova
