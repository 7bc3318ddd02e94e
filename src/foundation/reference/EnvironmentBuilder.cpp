/*
 * Requests the reference data and files the answers in the EnvironmentVariable that it was given.
 * Answers arrive at the handlers that the constructor registers. The week list runs as a
 * coroutine: it waits until the session's week is known, stores the list and sends the next
 * request, whose answer enters the same handler again. _weeksAsked ties a week answer to its
 * request, and _sessionNamesNoWeek, set by OnCurrentWeekChanged, ends the wait when there is no
 * current week.
 */
#include "foundation/reference/EnvironmentBuilder.h"

#include "core/Async.h"
#include "core/Culture.h"
#include "core/Log.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SystemRecords.h"

namespace kestrova {

namespace {

// The sort is stable, so records with equal keys stay in the order in which the server sent them.
template <class Record, class Key, class Order = std::less<>>
std::vector<Record> SortedBy(std::vector<Record> records, Key key, Order order = {})
{
    std::ranges::stable_sort(records, order, key);
    return records;
}

} // namespace

EnvironmentVariable::Builder::Builder(EnvironmentVariable& holder) : _holder(holder)
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::GetWeekList>(this, &Builder::OnGetWeeksResponse);
    server.RegisterHandler<Opcodes::GetFormationList>(this, &Builder::OnGetFormationListResponse);
    server.RegisterHandler<Opcodes::GetTeams>(this, &Builder::OnGetTeamsResponse);
    server.RegisterHandler<Opcodes::GetSeasonList>(this, &Builder::OnGetGeneralSeasonResponse);
    server.RegisterHandler<Opcodes::GetArena>(this, &Builder::OnGetArenaResponse);
    server.RegisterHandler<Opcodes::DataEvent>(this, &Builder::OnGetDataEventResponse);
    server.RegisterHandler<Opcodes::TournamentList>(this, &Builder::OnGetTournamentListResponse);
    // Two handlers share the opcode GetWeeklyFixtures: this one stores an answer whole and then
    // cancels itself, while OnLaterFixtures updates matches that are already stored.
    ListenForFixtures();
    // The match centre's answers bring the current week's matches as they stand, which Home shows too.
    server.RegisterHandler<Opcodes::GetWeeklyFixtures>(this, &Builder::OnLaterFixtures);
    server.RegisterHandler<Opcodes::LiveMatch>(this, &Builder::OnLaterFixtures);
}

void EnvironmentVariable::Builder::SetWeeks()
{
    // Noted for TakeAskedWeeks, which compares the competition of the answer with it.
    _weeksAsked = CompetitionType::SuperLeague;
    ServerManager::Instance()->Send<Opcodes::GetWeekList>(EnumNumber(CompetitionType::SuperLeague));
}

void EnvironmentVariable::Builder::SetWomanLeagueWeeks()
{
    _weeksAsked = CompetitionType::WomenLeague;
    // Forced, since a quick answer brings it within the gate of the main league's request.
    ServerManager::Instance()->Send<Opcodes::GetWeekList>(EnumNumber(CompetitionType::WomenLeague), {.force = true});
}

void EnvironmentVariable::Builder::SetFormations()
{
    ServerManager::Instance()->Send<Opcodes::GetFormationList>();
}

void EnvironmentVariable::Builder::SetTeams()
{
    ServerManager::Instance()->Send<Opcodes::GetTeams>();
}

void EnvironmentVariable::Builder::SetGeneral()
{
    ServerManager::Instance()->Send<Opcodes::GetSeasonList>();
}

void EnvironmentVariable::Builder::SetArena()
{
    ServerManager::Instance()->Send<Opcodes::GetArena>();
}

void EnvironmentVariable::Builder::SetTournament()
{
    ServerManager::Instance()->Send<Opcodes::TournamentList>();
}

void EnvironmentVariable::Builder::OnCurrentWeekChanged(const std::optional<ReceiveDataWeek>& week)
{
    // Without a week this flag is all that changes: it releases the wait in OnGetWeeksResponse and
    // lets ApplyWeeks pick the last week of the list.
    _sessionNamesNoWeek = !week;
    if (!week)
        return;
    // The storing handler is gone after its first good answer. Unless it is registered again
    // before the request, the new week's fixtures would reach OnLaterFixtures alone, which adds no
    // match.
    ListenForFixtures();
    ServerManager::Instance()->Send<Opcodes::GetWeeklyFixtures>(week->Id);
}

// The answer is taken by value, since the coroutine still needs it after the wait, when the
// caller's copy may be gone.
Task<> EnvironmentVariable::Builder::OnGetWeeksResponse(std::optional<ReceiveDataWeekWithType> answer, ErrorByte error)
{
    if (error)
        co_return SessionDataFailed.Raise();
    if (!TakeAskedWeeks(answer))
        co_return;
    try {
        // The list may come before the session has named its week. ApplyWeeks must know which case
        // holds, or it could put the last listed week in place of the session's own.
        co_await WaitUntil(this, [this] { return _sessionNamesNoWeek || links.currentWeek(); });
        co_await ApplyWeeks(Require(answer, "The week answer"));
        Log::Info("GetWeekList response completed with LegendState: {0}", links.legendStateName());
    } catch (const OperationCanceled& cancellation) {
        // A cancelled wait says nothing about the data, so it is logged and the sequence stops
        // here. Other standard exceptions are thrown on with the answer and the current week
        // attached.
        Log::Warning("[EnvironmentVariable] {0}", cancellation);
    } catch (const std::exception& cause) {
        throw Error("Error on OnGetWeeksResponse. Data: {0}\nCurrentWeek: {1}\n{2}", ToJson(answer),
                    ToJson(links.currentWeek()), cause);
    }
}

bool EnvironmentVariable::Builder::TakeAskedWeeks(const std::optional<ReceiveDataWeekWithType>& answer)
{
    // An answer without a record fails in its sequence, as before; one that nobody waits for is taken as it comes.
    if (!answer || !_weeksAsked || answer->competitionType == *_weeksAsked) {
        // Cleared on acceptance alone, so a dropped answer leaves the request open: with
        // WomenLeague asked for, a second SuperLeague list is refused, and the women's list still
        // passes after it.
        _weeksAsked.reset();
        return true;
    }
    Log::Warning("[EnvironmentVariable] Weeks of competition {0} came for a request of {1}, and are dropped",
                 EnumNumber(answer->competitionType), EnumNumber(*_weeksAsked));
    return false;
}

// Handles one league's list and sends the request that follows it. A list of another competition
// is neither stored nor followed by a request.
Task<> EnvironmentVariable::Builder::ApplyWeeks(ReceiveDataWeekWithType answer)
{
    // Drops the weeks whose number is out of range and sorts the rest upwards, so that the last is
    // the newest: 12, 10, 11, all in range, become 10, 11, 12.
    const auto weeks = [&] {
        return SortedBy(CheckedWeeks(Require(answer.receiveDataWeeks, "The week list"), "A listed week"),
                        &ReceiveDataWeek::No);
    };
    if (answer.competitionType == CompetitionType::WomenLeague) {
        _holder.StoreWomanLeagueWeeks(weeks());
        SetGeneral();
    } else if (answer.competitionType == CompetitionType::SuperLeague) {
        std::vector<ReceiveDataWeek> ascending = weeks();
        // Done before the list is moved away and WeeksSet is raised, so that its listeners come
        // after the choice of the week. An empty list offers no week to choose.
        if (_sessionNamesNoWeek && !ascending.empty())
            links.setCurrentWeek(ascending.back());
        _holder.StoreWeeks(std::move(ascending));
        // Without squads the chain ends here: neither the women's weeks nor the seasons are asked
        // for.
        if (!co_await links.initializeSquads())
            co_return SessionDataFailed.Raise();
        co_await links.initializeAdLimits();
        // This sends the request and does not wait: the answer starts a run of its own, and the
        // legend state is set meanwhile.
        SetWomanLeagueWeeks();
        links.updateLegendState();
    }
}

// An error leaves the formations of an earlier answer in place.
void EnvironmentVariable::Builder::OnGetFormationListResponse(const OptionalList<ReceiveDataFormation>& formations,
                                                              ErrorByte error)
{
    if (!error)
        _holder._formations = Items(formations);
}

void EnvironmentVariable::Builder::OnGetTeamsResponse(const OptionalList<DataTeamOfSuperLeague>& teams, ErrorByte error)
{
    // Names are ordered by Culture::Less, since the default order of QString goes by code unit and
    // would put Ç after Z.
    const auto name = [](const DataTeamOfSuperLeague& team) { return Text(team.Name); };
    if (!error)
        _holder._teams = SortedBy(Items(teams), name, Culture::Less);
}

void EnvironmentVariable::Builder::OnGetGeneralSeasonResponse(const std::optional<ReceiveDataGeneralSeasonList>& answer,
                                                              ErrorByte error)
{
    if (!error)
        _holder.StoreGeneralSeasons(
            SortedBy(Items(answer ? answer->receiveDataGeneralSeasons : std::nullopt), &ReceiveDataGeneralSeason::No));
    // Set after the seasons are stored, so whoever awaits it after a good answer finds them there.
    _seasonsAnswered.SetResult();
}

void EnvironmentVariable::Builder::OnGetArenaResponse(const OptionalList<ReceiveDataArena>& arenas, ErrorByte error)
{
    // An error leaves the arenas and their flag as they were.
    if (error)
        return Log::Error("Error: {0}", ErrorAs<ArenaErrorCodes>(error));
    _holder.StoreArenas(Items(arenas));
}

void EnvironmentVariable::Builder::OnGetDataEventResponse(const std::optional<DataEventResponse>& answer,
                                                          ErrorByte error)
{
    if (error)
        return Log::Info("OnGetDataEventResponse: Error: {0}", error);
    const QString name = Text(Require(answer, "The data event").Event);
    Log::Info("OnGetDataEventResponse: Event received: {0}", name);
    // Nothing is stored for an event: its name goes straight to the listeners.
    DataEventReceived.Raise(name);
}

void EnvironmentVariable::Builder::OnGetTournamentListResponse(const std::optional<DataTournamentList>& answer,
                                                               ErrorByte error)
{
    // An answer without a record and a record without a list are treated alike.
    if (!error)
        _holder.SetTournamentList(Items(answer ? answer->Tournaments : std::nullopt));
}

void EnvironmentVariable::Builder::OnGetWeeklyFixturesResponse(const OptionalList<ReceiveDataWeeklyFixtures>& fixtures,
                                                               ErrorByte error)
{
    // An error returns before the handler is cancelled, so it stays to take the next answer.
    if (error)
        return;
    // Later answers are the match centre's, and may be of any week.
    _fixturesHandler.Cancel();
    // The stored week id is that of the current week, not one read from the answer; without a
    // week, or a week id, it is a default Guid.
    const std::optional<ReceiveDataWeek> week = links.currentWeek();
    _holder.StoreFixtures({.WeekId = week ? week->Id.value_or(Guid()) : Guid(),
                           .Fixtures = SortedBy(Items(fixtures), &ReceiveDataWeeklyFixtures::matchDate)});
}

// Matches are updated by their id, so an answer that shares none with the stored fixtures changes
// nothing.
void EnvironmentVariable::Builder::OnLaterFixtures(const OptionalList<ReceiveDataWeeklyFixtures>& fixtures,
                                                   ErrorByte error)
{
    if (!error)
        _holder.RefreshFixtures(Items(fixtures));
}

void EnvironmentVariable::Builder::ListenForFixtures()
{
    // The constructor and OnCurrentWeekChanged may both come here before an answer does; the check
    // keeps to one storing handler.
    if (!_fixturesHandler.IsActive())
        _fixturesHandler = ServerManager::Instance()->RegisterHandler<Opcodes::GetWeeklyFixtures>(
            this, &Builder::OnGetWeeklyFixturesResponse);
}

} // namespace kestrova
