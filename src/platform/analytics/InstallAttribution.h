#pragma once

#include "core/Service.h"
#include "platform/analytics/EventTables.h"

namespace kestrova {

/// The outside service that knows which campaign an installation came from. A call that hands something over throws
/// when the service is unavailable.
class InstallAttribution : public Service<InstallAttribution>
{
public:
    virtual void SendEvent(const QString& name, const std::optional<TextTable>& values) = 0;
    /// Hands over the push token by which the service notices an uninstallation.
    virtual void SetUninstallToken(const QString& token) = 0;

    virtual QString InstallId() const = 0;
    /// Where the installation came from; absent until the service has told.
    virtual std::optional<TextTable> ConversionData() const = 0;
};

} // namespace kestrova
