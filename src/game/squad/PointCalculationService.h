#pragma once

#include "core/Clock.h"
#include "core/Event.h"
#include "core/Guid.h"
#include "core/Service.h"
#include "core/Task.h"

namespace kestrova {

struct SquadData;

/// While the server is still calculating last week's points, keeps a provisional total from the user's better squad
/// of that week and writes it into the weekly summaries. The squad service starts and stops it.
class PointCalculationService : public Service<PointCalculationService>
{
public:
    void Init();
    void Dispose();

    /// Absent until the service has seen the week list.
    std::optional<bool> IsCalculating() const { return _isCalculating; }
    /// The provisional total while last week is being calculated, or at any time with `force`; otherwise 0.
    int GetTotalPoint(bool force = false) const;
    /// Starts a refresh, unless the last one is more recent than the interval that the server sets.
    void TryFetchCalculatingTotalPoint();

    /// After each successful refresh.
    Event<> OnUpdate;

private:
    void OnWeeksSet();
    Task<> StartFetchLastWeekSquad();
    Task<SquadData> FetchFirstLastWeekSquad();
    Task<SquadData> FetchLastWeekSquad(int squadIndex);

    std::optional<bool> _isCalculating;
    std::optional<Guid> _lastWeekId;
    int _totalPoint = 0;
    std::optional<Seconds> _lastUpdate;
    Subscription _weeksSet;
};

} // namespace kestrova
