#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "protocol/records/SeasonRecords.h"
#include "protocol/records/TournamentRecords.h"

namespace kestrova {

/// The numbers a week can have. A week from the server with another is refused where it enters, so that the sums
/// over week numbers (the week before, weeks from the current) cannot overflow.
inline constexpr int LowestWeekNo = 0;
inline constexpr int HighestWeekNo = 9'999;

/// The week, or nothing with a logged error when its number is out of range.
std::optional<ReceiveDataWeek> CheckedWeek(std::optional<ReceiveDataWeek> week, const char* what);
/// The weeks whose numbers are in range; each other one is logged and left out.
std::vector<ReceiveDataWeek> CheckedWeeks(std::vector<ReceiveDataWeek> weeks, const char* what);

/// The season's reference data: weeks, seasons, arenas, tournaments, formations, clubs and the current fixtures.
/// Its builder (EnvironmentBuilder.h) asks for them and fills them in. A lookup gives the first match, or nothing.
class EnvironmentVariable : public Service<EnvironmentVariable>
{
public:
    class Builder;
    static Builder* Construction();

    /// Weeks and seasons ascend by number, clubs by name and fixtures by date; the rest keep the server's order.
    const std::vector<ReceiveDataWeek>& Weeks() const { return _weeks; }
    const std::vector<ReceiveDataWeek>& WomanLeagueWeeks() const { return _womanLeagueWeeks; }
    const std::vector<ReceiveDataGeneralSeason>& GeneralSeasons() const { return _generalSeasons; }
    const std::vector<ReceiveDataArena>& ArenaList() const { return _arenas; }
    const std::vector<DataTournament>& TournamentList() const { return _tournaments; }
    const std::vector<ReceiveDataFormation>& Formations() const { return _formations; }
    const std::vector<DataTeamOfSuperLeague>& Teams() const { return _teams; }
    const std::optional<DataWeeklyFixturesDetails>& CurrentWeeklyFixtures() const { return _fixtures; }
    void SetTournamentList(std::vector<DataTournament> tournaments) { _tournaments = std::move(tournaments); }

    bool IsWeeksSet() const { return _isWeeksSet; }
    bool IsGeneralSeasonSet() const { return _isGeneralSeasonSet; }
    bool IsDataArenaSet() const { return _isDataArenaSet; }

    std::optional<ReceiveDataWeek> GetWeek(const std::optional<Guid>& id) const;
    std::optional<ReceiveDataWeek> GetWeek(const QString& id) const;
    std::optional<ReceiveDataWeek> GetWeek(int no) const;
    std::optional<ReceiveDataWeek> GetWomanLeagueWeek(const std::optional<Guid>& id) const;
    std::optional<ReceiveDataWeek> GetWomanLeagueWeek(int no) const;
    std::optional<ReceiveDataGeneralSeason> GetgeneralSeason(const Guid& id) const;
    std::optional<ReceiveDataArena> GetArena(const Guid& id) const;
    std::optional<DataTournament> GetTournament(const Guid& id) const;
    std::optional<DataTeamOfSuperLeague> GetTeam(const Guid& id) const;
    std::optional<DataTeamOfSuperLeague> GetTeam(const QString& teamName) const;
    std::optional<DataTeamOfSuperLeague> GetTeamWithAbbreviation(const QString& abbreviation) const;

    int GetWeekCount() const { return static_cast<int>(_weeks.size()); }
    /// These two throw an Error while there is no week.
    ReceiveDataWeek GetLastWeek() const;
    /// The week before the last, or the only one.
    ReceiveDataWeek TryGetPenultimateWeek() const;

    /// For the week that begins when another ends; it is listed once, however often it is announced. Raises nothing.
    void AppendWeek(const ReceiveDataWeek& week);

    /// At the end of a session: weeks and seasons count as not received, though every list stays readable.
    void Dispose();

    Event<std::vector<ReceiveDataWeek>> WeeksSet;
    Event<std::vector<ReceiveDataWeek>> WomanLeagueWeeksSet;
    Event<std::vector<ReceiveDataGeneralSeason>> GeneralSeasonsSet;
    Event<std::vector<ReceiveDataArena>> ArenaSet;
    Event<DataWeeklyFixturesDetails> CurrentWeeklyFixturesChanged;

private:
    void StoreWeeks(std::vector<ReceiveDataWeek> weeks);
    void StoreWomanLeagueWeeks(std::vector<ReceiveDataWeek> weeks);
    void StoreGeneralSeasons(std::vector<ReceiveDataGeneralSeason> seasons);
    void StoreArenas(std::vector<ReceiveDataArena> arenas);
    void StoreFixtures(DataWeeklyFixturesDetails fixtures);
    /// Takes the newer state of the current week's matches that `latest` names; raises only on a change.
    void RefreshFixtures(const std::vector<ReceiveDataWeeklyFixtures>& latest);

    std::vector<ReceiveDataWeek> _weeks;
    std::vector<ReceiveDataWeek> _womanLeagueWeeks;
    std::vector<ReceiveDataGeneralSeason> _generalSeasons;
    std::vector<ReceiveDataArena> _arenas;
    std::vector<DataTournament> _tournaments;
    std::vector<ReceiveDataFormation> _formations;
    std::vector<DataTeamOfSuperLeague> _teams;
    std::optional<DataWeeklyFixturesDetails> _fixtures;
    bool _isWeeksSet = false;
    bool _isGeneralSeasonSet = false;
    bool _isDataArenaSet = false;
};

} // namespace kestrova
