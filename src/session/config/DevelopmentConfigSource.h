#pragma once

#include "platform/RemoteConfigSource.h"

namespace kestrova {

/// The desktop's remote configuration, which the development server holds. A build without one finds it unavailable.
class DevelopmentConfigSource : public RemoteConfigSource
{
public:
    Task<ConfigFetchOutcome> Fetch(FetchSettings settings) override;
    Task<> Activate() override;
    QHash<QString, QString> ActiveValues() const override { return _active; }

private:
    QHash<QString, QString> _fetched;
    QHash<QString, QString> _active;
};

} // namespace kestrova
