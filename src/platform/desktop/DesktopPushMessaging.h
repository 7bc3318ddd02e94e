#pragma once

#include "platform/PushMessaging.h"

namespace kestrova {

/// A desktop has no push messaging. A development build plays it with an id and a token that belong to the data
/// folder, and the debug options page delivers its messages; in a release build it is unavailable.
class DesktopPushMessaging : public PushMessaging
{
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetReporting(Reporting reporting) override;
    Task<QString> FetchInstallationId() override;
    Task<QString> FetchToken() override;
};

} // namespace kestrova
