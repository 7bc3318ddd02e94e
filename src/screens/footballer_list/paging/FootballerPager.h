#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "net/PagedList.h"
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
    SendDataGetPlayerListParams Request(int page) const;

    static constexpr int FullPage = 50;

    QString _positionType;
    /// A restart unwinds the requests of the list before, so no answer of theirs reaches the paging.
    PagedList _paging{FullPage, PagedList::Opening::AtRestart};
};

} // namespace kestrova
