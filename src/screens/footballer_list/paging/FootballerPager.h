#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova {

/// Asks for what the shared filter finds, one page after another.
class FootballerPager : public QObject
{
public:
    /// Asks for the first page. Answers to earlier requests are dropped.
    void Restart(const QString& positionType);
    /// Asks for the next page, unless one is on its way, has only just come, or was the last.
    Task<> LoadMore();

    Event<std::vector<ReceiveDataPlayer>> PageArrived;
    /// The next LoadMore() asks for that page again.
    Event<> PageFailed;

private:
    Task<bool> SendAgain();
    SendDataGetPlayerListParams NextRequest() const;

    QString _positionType;
    /// Its own count: a list on its way out may still receive an answer after its successor has begun.
    int _nextPage = 1;
    bool _stopped = true;
    bool _loadingNew = false;
};

} // namespace kestrova
