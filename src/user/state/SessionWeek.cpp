/*
 * Answers which week and season the session is in, and which ones its rankings belong to. A value
 * that was never set is taken from EnvironmentVariable's lists at the first read and then held, so
 * a list that grows later does not move it; a setter does. RankedSeason() builds on RankedWeek(),
 * which builds on RankedWeekNo().
 */
#include "user/state/SessionWeek.h"

#include "foundation/reference/EnvironmentVariable.h"

namespace kestrova {

namespace {

// The list must run from oldest to newest, since its back is adopted. Adopting raises no event and
// leaves IsCurrentWeeksMatchesFinished untouched. With an empty list nothing is held, and the next
// call tries again.
template <class Entry>
const std::optional<Entry>& HeldOrNewest(std::optional<Entry>& held, const std::vector<Entry>& ascending)
{
    if (!held && !ascending.empty())
        held = ascending.back();
    return held;
}

} // namespace

const std::optional<ReceiveDataWeek>& SessionWeek::GetCurrentWeek()
{
    return HeldOrNewest(_currentWeek, EnvironmentVariable::Instance()->Weeks());
}

std::optional<Guid> SessionWeek::CurrentWeekId()
{
    const auto& week = GetCurrentWeek();
    return week ? week->Id : std::nullopt;
}

void SessionWeek::SetCurrentWeek(std::optional<ReceiveDataWeek> week)
{
    _currentWeek = std::move(week);
    // Set before the event, so that a handler of CurrentWeekChanged reads the new week's flag. No
    // week counts as not finished.
    SetIsCurrentWeeksMatchesFinished(_currentWeek && _currentWeek->IsCompleted);
    CurrentWeekChanged.Raise(_currentWeek);
}

std::optional<ReceiveDataWeek> SessionWeek::GetLastWeek() const
{
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    // The size is unsigned, so without the check a list of one would wrap around instead of giving
    // -1.
    return weeks.size() < 2 ? std::nullopt : std::optional(weeks[weeks.size() - 2]);
}

const std::optional<ReceiveDataWeek>& SessionWeek::CurrentWomanLeagueWeek()
{
    return HeldOrNewest(_womanLeagueWeek, EnvironmentVariable::Instance()->WomanLeagueWeeks());
}

const std::optional<ReceiveDataGeneralSeason>& SessionWeek::GeneralSeason()
{
    return HeldOrNewest(_generalSeason, EnvironmentVariable::Instance()->GeneralSeasons());
}

void SessionWeek::SetGeneralSeason(std::optional<ReceiveDataGeneralSeason> season)
{
    _generalSeason = std::move(season);
    GeneralSeasonChanged.Raise(_generalSeason);
}

std::optional<int> SessionWeek::RankedWeekNo()
{
    const int weekCount = EnvironmentVariable::Instance()->GetWeekCount();
    const auto& current = GetCurrentWeek();
    if (weekCount == 0 || !current)
        return std::nullopt;
    // With current week 12 of several, this gives 11 while the season runs and 12 once it is
    // finished.
    return current->No - (IsSeasonFinished() || weekCount < 2 ? 0 : 1);
}

std::optional<ReceiveDataWeek> SessionWeek::RankedWeek()
{
    const std::optional<int> number = RankedWeekNo();
    return number ? EnvironmentVariable::Instance()->GetWeek(*number) : std::nullopt;
}

// A week whose deadline had passed when the session's season began is of an earlier one: the last that had begun by
// then.
std::optional<ReceiveDataGeneralSeason> SessionWeek::RankedSeason()
{
    const std::optional<ReceiveDataGeneralSeason> session = GeneralSeason();
    const std::optional<ReceiveDataWeek> week = RankedWeek();
    if (!session || !week || week->EndDate > session->StartDate)
        return session;
    const auto& seasons = EnvironmentVariable::Instance()->GeneralSeasons();
    // Searches from the newest back. If season 2 starts on day 100 and the week's deadline was day
    // 95, season 1, begun on day 1, is the answer. Comparing No keeps out the session's own season
    // and later ones.
    for (auto earlier = seasons.rbegin(); earlier != seasons.rend(); ++earlier)
        if (earlier->No < session->No && earlier->StartDate < week->EndDate)
            return *earlier;
    return session;
}

} // namespace kestrova
