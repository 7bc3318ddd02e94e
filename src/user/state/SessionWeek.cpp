#include "user/state/SessionWeek.h"

#include "foundation/reference/EnvironmentVariable.h"

namespace kestrova {

namespace {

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
    SetIsCurrentWeeksMatchesFinished(_currentWeek && _currentWeek->IsCompleted);
    CurrentWeekChanged.Raise(_currentWeek);
}

std::optional<ReceiveDataWeek> SessionWeek::GetLastWeek() const
{
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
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

} // namespace kestrova
