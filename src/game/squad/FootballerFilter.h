#pragma once

#include "core/Service.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova {

/// The one request of the footballer list, which its filters write into and the squad screen keeps for each user.
class FootballerFilter : public Service<FootballerFilter>
{
public:
    static SendDataGetPlayerListParams& SendingData() { return Instance()->_sendingData; }

    /// Takes the signed-in user's stored filter, at page 1. Without a readable one it takes the defaults.
    static void Restore();
    /// Stores the filter, without its search text, for the user whose filter was restored.
    static void Store();

private:
    SendDataGetPlayerListParams _sendingData;
    QString _hasFilterKey;
};

} // namespace kestrova
