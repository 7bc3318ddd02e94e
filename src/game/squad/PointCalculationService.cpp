#include "game/squad/PointCalculationService.h"

#include "core/FrameLoop.h"
#include "core/Log.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/FetchSquadException.h"
#include "game/squad/SquadService.h"
#include "session/GameManager.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

constexpr int WeekCalculationCompleted = 2;

} // namespace

void PointCalculationService::Init()
{
    Dispose();
    EnvironmentVariable& environment = *EnvironmentVariable::Instance();
    _weeksSet = environment.WeeksSet.Subscribe(this, &PointCalculationService::OnWeeksSet);
    if (environment.IsWeeksSet())
        OnWeeksSet();
}

void PointCalculationService::Dispose()
{
    // A refresh still under way would write its week into the next session.
    UnwindTasks(this);
    _weeksSet.Cancel();
    _isCalculating.reset();
    _lastWeekId.reset();
    _totalPoint = 0;
    _lastUpdate.reset();
}

int PointCalculationService::GetTotalPoint(bool force) const
{
    return force || _isCalculating == true ? _totalPoint : 0;
}

void PointCalculationService::OnWeeksSet()
{
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    _isCalculating = false;
    if (weeks.size() < 2)
        return;

    const ReceiveDataWeek& lastWeek = weeks[weeks.size() - 2];
    // A total belongs to its week: kept while that week's calculation ends, never carried to the next one.
    if (std::exchange(_lastWeekId, lastWeek.Id) != lastWeek.Id)
        _totalPoint = 0;
    _isCalculating = lastWeek.CalculationStatus != WeekCalculationCompleted;
    if (*_isCalculating)
        StartFetchLastWeekSquad();
}

void PointCalculationService::TryFetchCalculatingTotalPoint()
{
    if (_isCalculating != true)
        return;
    const Seconds interval(SessionWeek::Instance()->GetSquadPointInPrePointCalculationInterval());
    const Seconds elapsed = _lastUpdate ? FrameLoop::Instance()->RealTime() - *_lastUpdate : Seconds::max();
    if (elapsed > interval)
        StartFetchLastWeekSquad();
    else
        Log::Info("[LastWeekSquadManager] Fetch on cooldown({0}/{1}).", elapsed.count(), interval.count());
}

Task<> PointCalculationService::StartFetchLastWeekSquad()
{
    const Guid weekId = Require(_lastWeekId, "Last week's id");
    SquadData best = co_await FetchFirstLastWeekSquad();
    _totalPoint = best.TotalPoint;
    if (best.HasWeeklyJoker(JokerRewardTypes::SecondSquad)) {
        SquadData second = co_await FetchLastWeekSquad(1);
        if (second.TotalPoint > best.TotalPoint)
            best = std::move(second);
    }

    _totalPoint = best.TotalPoint;
    _lastUpdate = FrameLoop::Instance()->RealTime();
    GameManager::Instance()->UpdateWeekData(
        weekId, {.TotalPoint = best.TotalPoint, .SquadBudget = best.WeeklyTotalBudget, .SquadIndex = best.SquadIndex});
    OnUpdate.Raise();
}

// The total is 0 until squad 0 comes. A refresh that cannot fetch it gives back the total known before, which a
// network error says nothing against.
Task<SquadData> PointCalculationService::FetchFirstLastWeekSquad()
{
    const int known = std::exchange(_totalPoint, 0);
    try {
        co_return co_await FetchLastWeekSquad(0);
    } catch (const Error&) {
        if (_totalPoint == 0)
            _totalPoint = known;
        throw;
    }
}

Task<SquadData> PointCalculationService::FetchLastWeekSquad(int squadIndex)
{
    try {
        co_return co_await SquadService::Instance()->FetchSquad(squadIndex, _lastWeekId, Guid(), false);
    } catch (const FetchSquadException&) {
        // The server's refusal speaks for itself; the line below is for an answer that brought no squad.
        throw;
    } catch (const Error&) {
        throw Error("Failed to fetch last week's squad with index {0}.", squadIndex);
    }
}

} // namespace kestrova
