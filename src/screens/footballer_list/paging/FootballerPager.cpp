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
constexpr std::size_t FullPage = 50;
constexpr Seconds PauseBetweenPages = 1s;
} // namespace

void FootballerPager::Restart(const QString& positionType)
{
    UnwindTasks(this);
    _positionType = positionType;
    _stopped = false;
    _loadingNew = false;
    _nextPage = 1;
    SendAgain();
}

Task<> FootballerPager::LoadMore()
{
    if (_loadingNew || _stopped)
        co_return;
    _loadingNew = true;
    if (co_await SendAgain())
        co_await Delay(PauseBetweenPages);
    _loadingNew = false;
}

Task<bool> FootballerPager::SendAgain()
{
    Log::Info("SendAgain");
    const auto page = co_await FootballerListRequests::Instance()->Ask(NextRequest(), _positionType == TeamOfficial);
    if (!page) {
        PageFailed.Raise();
        co_return false;
    }
    ++_nextPage;
    _stopped = page->size() < FullPage;
    if (_stopped)
        Log::Info("OnGetPlayerListResponse  playersDatas.Count < 50");
    PageArrived.Raise(*page);
    co_return true;
}

SendDataGetPlayerListParams FootballerPager::NextRequest() const
{
    SendDataGetPlayerListParams& filter = FootballerFilter::SendingData();
    const int squadIndex = SquadService::Instance()->VirtualSquadIndex();
    filter.RemainingBudget = BudgetService::Instance()->GetVirtualRemainingBudget(squadIndex);
    filter.positionType = _positionType;
    filter.page = _nextPage;

    SendDataGetPlayerListParams request = filter;
    if (GameManager::IsInTutorial())
        request.showInjured = request.showGrounded = false;
    return request;
}

} // namespace kestrova
