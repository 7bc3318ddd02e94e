#pragma once

#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Service.h"
#include "core/Task.h"

#include <QHash>

namespace kestrova {

KESTROVA_ENUM(ConfigFetchOutcome, Success = 0, Throttled = 1, Error = 2, Unavailable = 3)

/// The outside service that holds the remote configuration: JSON texts by key.
class RemoteConfigSource : public Service<RemoteConfigSource>
{
public:
    struct FetchSettings
    {
        Seconds timeout{};
        /// The service may refuse a fetch that follows the last one sooner than this.
        Seconds minimumInterval{};
        /// Values younger than this need not be fetched again.
        Seconds cacheExpiration{};
    };

    virtual Task<ConfigFetchOutcome> Fetch(FetchSettings settings) = 0;
    /// Puts the values of the last successful fetch to use.
    virtual Task<> Activate() = 0;
    virtual QHash<QString, QString> ActiveValues() const = 0;
};

} // namespace kestrova
