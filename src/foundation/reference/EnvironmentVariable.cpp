/*
 * Holds the season's reference lists and looks records up in them. A Store method replaces its
 * list whole, sets the flag that goes with it, if there is one, and then raises the event;
 * RefreshFixtures instead changes stored matches one by one. GetLastWeek and TryGetPenultimateWeek
 * go by position, so they rely on the order in which StoreWeeks and AppendWeek were given the
 * weeks; the Builder sorts by number before it stores.
 */
#include "foundation/reference/EnvironmentVariable.h"

#include "core/Log.h"
#include "foundation/reference/EnvironmentBuilder.h"

namespace kestrova {

namespace {

// Scans from the front and returns a copy of the first match, which stays valid when the list is
// replaced later.
template <class Record, class Member, class Value>
std::optional<Record> FirstWith(const std::vector<Record>& records, Member Record::*member, const Value& value)
{
    for (const Record& record : records)
        if (record.*member == value)
            return record;
    return std::nullopt;
}

// Both bounds are allowed. A refusal is logged here, with `what` naming the source, so callers
// need not log it.
bool HasNumberInRange(const ReceiveDataWeek& week, const char* what)
{
    if (week.No >= LowestWeekNo && week.No <= HighestWeekNo)
        return true;
    Log::Error("[EnvironmentVariable] {0} has the number {1}, outside {2} to {3}; it is not taken.", what, week.No,
               LowestWeekNo, HighestWeekNo);
    return false;
}

} // namespace

std::optional<ReceiveDataWeek> CheckedWeek(std::optional<ReceiveDataWeek> week, const char* what)
{
    // An absent week stays absent without a log entry; one out of range becomes absent.
    return week && !HasNumberInRange(*week, what) ? std::nullopt : std::move(week);
}

std::vector<ReceiveDataWeek> CheckedWeeks(std::vector<ReceiveDataWeek> weeks, const char* what)
{
    // A bad number costs that week alone; the others stay in their order.
    std::erase_if(weeks, [what](const ReceiveDataWeek& week) { return !HasNumberInRange(week, what); });
    return weeks;
}

EnvironmentVariable::Builder* EnvironmentVariable::Construction()
{
    return Builder::Instance();
}

std::optional<ReceiveDataWeek> EnvironmentVariable::GetWeek(const std::optional<Guid>& id) const
{
    // An empty id equals an absent one, so a call without an id finds the first week that has
    // none.
    return FirstWith(_weeks, &ReceiveDataWeek::Id, id);
}

std::optional<ReceiveDataWeek> EnvironmentVariable::GetWeek(const QString& id) const
{
    const std::optional<Guid> parsed = Guid::Parse(id);
    // Text that is no Guid ends here: passed on as an empty id, it could match a week without one.
    return parsed ? GetWeek(parsed) : std::nullopt;
}

std::optional<ReceiveDataWeek> EnvironmentVariable::GetWeek(int no) const
{
    return FirstWith(_weeks, &ReceiveDataWeek::No, no);
}

std::optional<ReceiveDataWeek> EnvironmentVariable::GetWomanLeagueWeek(const std::optional<Guid>& id) const
{
    return FirstWith(_womanLeagueWeeks, &ReceiveDataWeek::Id, id);
}

std::optional<ReceiveDataWeek> EnvironmentVariable::GetWomanLeagueWeek(int no) const
{
    return FirstWith(_womanLeagueWeeks, &ReceiveDataWeek::No, no);
}

std::optional<ReceiveDataGeneralSeason> EnvironmentVariable::GetgeneralSeason(const Guid& id) const
{
    return FirstWith(_generalSeasons, &ReceiveDataGeneralSeason::Id, id);
}

std::optional<ReceiveDataArena> EnvironmentVariable::GetArena(const Guid& id) const
{
    return FirstWith(_arenas, &ReceiveDataArena::Id, id);
}

std::optional<DataTournament> EnvironmentVariable::GetTournament(const Guid& id) const
{
    return FirstWith(_tournaments, &DataTournament::Id, id);
}

std::optional<DataTeamOfSuperLeague> EnvironmentVariable::GetTeam(const Guid& id) const
{
    return FirstWith(_teams, &DataTeamOfSuperLeague::Id, id);
}

std::optional<DataTeamOfSuperLeague> EnvironmentVariable::GetTeam(const QString& teamName) const
{
    // The comparison is exact, with case, as it is for abbreviations.
    return FirstWith(_teams, &DataTeamOfSuperLeague::Name, teamName);
}

std::optional<DataTeamOfSuperLeague> EnvironmentVariable::GetTeamWithAbbreviation(const QString& abbreviation) const
{
    return FirstWith(_teams, &DataTeamOfSuperLeague::Abbreviation, abbreviation);
}

ReceiveDataWeek EnvironmentVariable::GetLastWeek() const
{
    // back() of an empty vector is undefined, so the absence of weeks is thrown as an error.
    if (_weeks.empty())
        throw Error("[EnvironmentVariable] There are no weeks yet.");
    return _weeks.back();
}

ReceiveDataWeek EnvironmentVariable::TryGetPenultimateWeek() const
{
    // Of weeks 10, 11, 12 this gives 11; a single week is given itself, and with none GetLastWeek
    // throws.
    return _weeks.size() >= 2 ? _weeks[_weeks.size() - 2] : GetLastWeek();
}

void EnvironmentVariable::AppendWeek(const ReceiveDataWeek& week)
{
    // A listed week with the same id is replaced by the new one at the end, where GetLastWeek
    // finds it. A week without an id replaces nothing. The list is not sorted again, so the caller
    // must pass the newest week.
    std::erase_if(_weeks, [&](const ReceiveDataWeek& listed) { return week.Id && listed.Id == week.Id; });
    _weeks.push_back(week);
}

// Clears two flags and keeps the lists, so lookups go on answering from them until new ones are
// stored.
void EnvironmentVariable::Dispose()
{
    _isWeeksSet = false;
    _isGeneralSeasonSet = false;
}

void EnvironmentVariable::StoreWeeks(std::vector<ReceiveDataWeek> weeks)
{
    _weeks = std::move(weeks);
    _isWeeksSet = true;
    // Raised last, so that a listener finds the new list and the flag in place.
    WeeksSet.Raise(_weeks);
}

void EnvironmentVariable::StoreWomanLeagueWeeks(std::vector<ReceiveDataWeek> weeks)
{
    _womanLeagueWeeks = std::move(weeks);
    WomanLeagueWeeksSet.Raise(_womanLeagueWeeks);
}

void EnvironmentVariable::StoreGeneralSeasons(std::vector<ReceiveDataGeneralSeason> seasons)
{
    _generalSeasons = std::move(seasons);
    _isGeneralSeasonSet = true;
    GeneralSeasonsSet.Raise(_generalSeasons);
}

void EnvironmentVariable::StoreArenas(std::vector<ReceiveDataArena> arenas)
{
    _arenas = std::move(arenas);
    _isDataArenaSet = true;
    ArenaSet.Raise(_arenas);
}

void EnvironmentVariable::StoreFixtures(DataWeeklyFixturesDetails fixtures)
{
    _fixtures = std::move(fixtures);
    CurrentWeeklyFixturesChanged.Raise(*_fixtures);
}

void EnvironmentVariable::RefreshFixtures(const std::vector<ReceiveDataWeeklyFixtures>& latest)
{
    // There is nothing to refresh until StoreFixtures has brought a list.
    if (!_fixtures || !_fixtures->Fixtures)
        return;
    bool changed = false;
    for (ReceiveDataWeeklyFixtures& match : *_fixtures->Fixtures) {
        const auto newer = std::ranges::find_if(latest, [&](const ReceiveDataWeeklyFixtures& other) {
            // Two absent ids would compare equal, so a match without an id is left alone. Matches
            // found in `latest` alone are not added.
            return match.matchId && other.matchId == match.matchId;
        });
        // An equal record is no change, so the same answer sent twice raises the event once at
        // most.
        if (newer != latest.end() && *newer != match) {
            match = *newer;
            changed = true;
        }
    }
    if (!changed)
        return;
    // A new date can move a match: of two on days 1 and 2, the first, put off to day 3, goes last.
    // Equal dates keep their order.
    std::ranges::stable_sort(*_fixtures->Fixtures, {}, &ReceiveDataWeeklyFixtures::matchDate);
    CurrentWeeklyFixturesChanged.Raise(*_fixtures);
}

} // namespace kestrova
