/*
 * Counts pages asked for and answered, and uses the list number in each page to tell stale answers
 * from current ones.
 */
#include "net/PagedList.h"

namespace kestrova {

void PagedList::Restart()
{
    // _onItsWay is left alone, because answers to the earlier list still arrive and FirstPageDue()
    // waits for them.
    ++_list;
    _next = 1;
    _asking = 0;
    _stopped = false;
    _loading = false;
    _firstPageDue = true;
}

bool PagedList::FirstPageDue()
{
    if (!_firstPageDue || _onItsWay > 0)
        return false;
    _firstPageDue = false;
    return true;
}

bool PagedList::BeginLoadMore()
{
    if (_loading || _stopped)
        return false;
    _loading = true;
    return true;
}

PagedList::Page PagedList::Ask()
{
    ++_asking;
    ++_onItsWay;
    _firstPageDue = false;
    return {_list, _next++};
}

bool PagedList::Answered(const Page& page)
{
    _onItsWay = std::max(0, _onItsWay - 1);
    if (!IsCurrent(page))
        return false;
    _asking = std::max(0, _asking - 1);
    return true;
}

void PagedList::Arrived(std::size_t rows)
{
    // With a page size of 20, 19 rows stop the list; exactly 20 leave it open, even if nothing
    // follows.
    if (rows < std::size_t(_pageSize))
        _stopped = true;
}

void PagedList::Failed(const Page& page)
{
    _loading = false;
    if (IsCurrent(page))
        _next = page.number;
}

} // namespace kestrova
