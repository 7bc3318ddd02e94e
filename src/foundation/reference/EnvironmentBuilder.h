#pragma once

#include "core/Task.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "protocol/Catalogue.h"

namespace kestrova {

/// Asks for the season's reference data and stores the answers. The weeks set off a chain: squads and advert limits,
/// then the women's league's weeks, then the seasons.
class EnvironmentVariable::Builder : public Service<Builder>
{
public:
    /// What the chain needs of later layers. Each owner fills in its own.
    struct Links
    {
        /// The weeks are held back until this gives one, or the session turns out to name none.
        std::function<std::optional<ReceiveDataWeek>()> currentWeek = [] { return std::nullopt; };
        /// Takes the newest week of the list as the current one, in a session that names none.
        std::function<void(const ReceiveDataWeek&)> setCurrentWeek = [](const ReceiveDataWeek&) {};
        /// Whether the week's squads are there once their start has ended.
        std::function<Task<bool>()> initializeSquads = [] { return Completed(true); };
        std::function<Task<>()> initializeAdLimits = [] { return Completed(); };
        /// Sets the user's legend state by whether the current week is one of their VIP weeks.
        std::function<void()> updateLegendState = [] {};
        std::function<QString()> legendStateName = [] { return QString(); };
    };

    explicit Builder(EnvironmentVariable& holder);

    void SetWeeks();
    void SetWomanLeagueWeeks();
    void SetFormations();
    void SetTeams();
    void SetGeneral();
    void SetArena();
    void SetTournament();
    /// Fetches that week's fixtures as the current ones.
    void OnCurrentWeekChanged(const std::optional<ReceiveDataWeek>& week);

    /// Done from the first answer to the season list on, be it an error.
    Task<> ResponseReceivedCompletionSource() const { return _seasonsAnswered.GetTask(); }

    Links links;
    /// The server refused the weeks, or the week's squads after every retry, without which the session is of no use.
    Event<> SessionDataFailed;
    /// The server wants the analytics event of this name reported.
    Event<QString> DataEventReceived;

private:
    Task<> OnGetWeeksResponse(std::optional<ReceiveDataWeekWithType> answer, ErrorByte error);
    bool TakeAskedWeeks(const std::optional<ReceiveDataWeekWithType>& answer);
    Task<> ApplyWeeks(ReceiveDataWeekWithType answer);
    void OnGetFormationListResponse(const OptionalList<ReceiveDataFormation>& formations, ErrorByte error);
    void OnGetTeamsResponse(const OptionalList<DataTeamOfSuperLeague>& teams, ErrorByte error);
    void OnGetGeneralSeasonResponse(const std::optional<ReceiveDataGeneralSeasonList>& answer, ErrorByte error);
    void OnGetArenaResponse(const OptionalList<ReceiveDataArena>& arenas, ErrorByte error);
    void OnGetDataEventResponse(const std::optional<DataEventResponse>& answer, ErrorByte error);
    void OnGetTournamentListResponse(const std::optional<DataTournamentList>& answer, ErrorByte error);
    void OnGetWeeklyFixturesResponse(const OptionalList<ReceiveDataWeeklyFixtures>& fixtures, ErrorByte error);
    void OnLaterFixtures(const OptionalList<ReceiveDataWeeklyFixtures>& fixtures, ErrorByte error);
    void ListenForFixtures();

    EnvironmentVariable& _holder;
    CompletionSource<> _seasonsAnswered;
    Subscription _fixturesHandler;
    bool _sessionNamesNoWeek = false;
    /// The league whose weeks were asked for last and have not come yet: an answer of another is dropped, so that no
    /// answer asks again for itself.
    std::optional<CompetitionType> _weeksAsked;
};

} // namespace kestrova
