#pragma once

#include "core/Service.h"
#include "platform/analytics/EventTables.h"

namespace kestrova {

/// The outside app-analytics service. A call throws when the service is unavailable.
class AppAnalytics : public Service<AppAnalytics>
{
public:
    virtual void LogEvent(const QString& name, const std::optional<TextTable>& parameters) = 0;
};

} // namespace kestrova
