/*
 * Loads the list page by page: Restart and LoadMore both go through SendAgain, which builds a
 * request from the shared filter, awaits its answer and raises PageArrived or PageFailed.
 * PagedList holds the page count and decides whether more may be asked for.
 */
#include "screens/footballer_list/paging/FootballerPager.h"

#include "core/Async.h"
#include "core/Log.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FootballerFilter.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/paging/FootballerListRequests.h"
#include "session/GameManager.h"

namespace kestrova {

namespace {
constexpr Seconds PauseBetweenPages = 1s;
} // namespace

void FootballerPager::Restart(const QString& positionType)
{
    // Comes first, so that no task of the old list goes on with the new position or paging. Its
    // request stays queued in FootballerListRequests, where the answer is still used up.
    UnwindTasks(this);
    _positionType = positionType;
    _paging.Restart();
    SendAgain();
}

Task<> FootballerPager::LoadMore()
{
    if (!_paging.BeginLoadMore())
        co_return;
    // The pause follows a page that arrived; after a failure, Loaded comes at once.
    if (co_await SendAgain())
        co_await Delay(PauseBetweenPages);
    _paging.Loaded();
}

Task<bool> FootballerPager::SendAgain()
{
    Log::Info("SendAgain");
    const PagedList::Page asked = _paging.Ask();
    const auto page =
        co_await FootballerListRequests::Instance()->Ask(Request(asked.number), _positionType == TeamOfficial);
    _paging.Answered(asked);
    if (!page) {
        _paging.Failed(asked);
        PageFailed.Raise();
        co_return false;
    }
    // The paging is brought up to date before the event, so a listener that calls LoadMore meets
    // the new state.
    _paging.Arrived(page->size());
    if (_paging.Stopped())
        Log::Info("OnGetPlayerListResponse  playersDatas.Count < 50");
    PageArrived.Raise(*page);
    co_return true;
}

SendDataGetPlayerListParams FootballerPager::Request(int page) const
{
    // A reference: budget, position and page are written into the shared filter itself.
    SendDataGetPlayerListParams& filter = FootballerFilter::SendingData();
    const int squadIndex = SquadService::Instance()->VirtualSquadIndex();
    filter.RemainingBudget = BudgetService::Instance()->GetVirtualRemainingBudget(squadIndex);
    filter.positionType = _positionType;
    filter.page = page;

    // The tutorial's flags go into a copy. The user's own choice, which the filter controls draw,
    // stays unchanged.
    SendDataGetPlayerListParams request = filter;
    if (GameManager::IsInTutorial())
        request.showInjured = request.showGrounded = false;
    return request;
}

} // namespace kestrova
