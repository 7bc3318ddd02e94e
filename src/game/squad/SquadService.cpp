/*
 * Runs the squads' session: it fetches both saved squads, starts the joker, budget and point
 * services from them, and keeps the saved copies up to date. Fetched and saved squads arrive
 * through the events of SquadRequests, which are raised before the awaiting caller resumes, so the
 * stored state is already new when a fetch or save returns. The edited squad is held apart from
 * the saved ones and is sent only on request. Dispose ends the session, after which Initialize can
 * start another.
 */
#include "game/squad/SquadService.h"

#include "core/Log.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "game/squad/JokerService.h"
#include "game/squad/PointCalculationService.h"
#include "game/squad/SquadAnalytics.h"
#include "game/squad/SquadRequests.h"
#include "game/squad/rules/SquadValidation.h"
#include "session/GameManager.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"

// The start and the end of a session, and what goes to and from the server. The edits are in SquadServiceEdits.cpp.
namespace kestrova {

namespace {

// Counts the repeats after the first attempt, so a start is tried at most four times.
constexpr int SquadStartRetryLimit = 3;

} // namespace

SquadService::SquadService() : _requests(std::make_unique<SquadRequests>())
{
    _requests->OwnSquadFetched.Subscribe(this, &SquadService::OnOwnSquadFetched);
    _requests->Saved.Subscribe(this, &SquadService::OnSaved);
    JokerService::Instance()->onHasJokerChanged.Subscribe(this, &SquadService::ReloadAfterJokerChange);
    SessionWeek::Instance()->WeekEnded.Subscribe(this, &SquadService::RefetchForNewWeek);
    GameManager::ResettingGameServices.Subscribe(this, &SquadService::Dispose);
    EnvironmentVariable::Construction()->links.initializeSquads = []() -> Task<bool> {
        if (!Instance())
            co_return true;
        co_await Instance()->Initialize();
        // The instance is looked up again because it may have gone during the await. A start that
        // used up its attempts ends without an exception, so readiness is what tells success.
        co_return Instance() && Instance()->IsReady();
    };
    SquadAnalytics::ProvideContext(*this);
}

SquadService::~SquadService() = default;

Task<> SquadService::Initialize()
{
    if (_isReady)
        return Completed();
    // Callers during a start share it. One that has ended without making the service ready is
    // replaced by a new one.
    if (!_start || _start->IsDone())
        _start = StartWithRetries();
    return *_start;
}

Task<> SquadService::StartWithRetries()
{
    for (int retries = 0; retries <= SquadStartRetryLimit && !_isReady; ++retries) {
        try {
            co_await Start();
        } catch (const Error& error) {
            Log::Error("[SquadService] Start failed: {0}", error);
        }
    }
}

Task<> SquadService::Start()
{
    // The result serves the budget and the edited squad below. The saved copy and _ownedJokers
    // have already been set by OnOwnSquadFetched when the await returns.
    const SquadData first = co_await FetchSquad(0);
    const SquadData second = co_await FetchSquad(1);

    JokerService::Instance()->Init(_ownedJokers);
    BudgetService::Instance()->Init({SquadCosts(first), SquadCosts(second)}, UserBudget::Instance()->WeeklyBudget());
    // Set only once the joker and budget services are filled. A failed fetch leaves it false, and
    // the retry begins again with both squads.
    _isReady = true;
    SetVirtualSquad(first);
    PointCalculationService::Instance()->Init();
    onPointCalculationServiceInitialized.Raise();
}

void SquadService::Dispose()
{
    UnwindTasks(this);
    _requests->CancelAll();
    _start.reset();
    _isReady = false;
    _hasRecordedSquad = false;
    _mySquads = {};
    _virtualSquad = {};
    BudgetService::Instance()->Dispose();
    JokerService::Instance()->Dispose();
    FootballerPlayerForSuggestionService::Instance()->Dispose();
    PointCalculationService::Instance()->Dispose();
}

void SquadService::RequireReady() const
{
    if (!_isReady)
        throw Error("Squad service is not initialized yet.");
}

SquadData SquadService::GetSquad(int squadIndex) const
{
    RequireReady();
    RequireSquadIndex(squadIndex);
    return _mySquads[squadIndex];
}

Task<SquadData> SquadService::FetchSquad(int squadIndex)
{
    RequireSquadIndex(squadIndex);
    co_return co_await _requests->FetchOwn(squadIndex, true);
}

Task<SquadData> SquadService::FetchSquad(int squadIndex, std::optional<Guid> weekId, Guid userId, bool showLoading)
{
    RequireSquadIndex(squadIndex);
    // An empty id stands for the signed-in user. Even then the answer goes only to the caller:
    // this overload does not use FetchOwn, so a past week's squad never replaces the saved one.
    const Guid owner = userId.IsEmpty() ? UserIdentity::Instance()->UserId() : userId;
    co_return co_await _requests->Fetch({owner, weekId, static_cast<std::uint8_t>(squadIndex)}, showLoading);
}

void SquadService::OnOwnSquadFetched(const ReceiveDataGetSquad& answer)
{
    const SquadData squad = SquadData::Convert(answer);
    // Only the first squad decides this on a fetch; an empty second squad says nothing about
    // whether the user has recorded one.
    if (squad.SquadIndex == DefaultSquadIndex)
        _hasRecordedSquad = !squad.Players.empty();
    _ownedJokers = squad.WeeklyJokers;
    UserJokers::Instance()->SetHasKpass(squad.HasWeeklyJoker(JokerRewardTypes::KPass));
    StoreSaved(squad);
}

void SquadService::StoreSaved(const SquadData& squad)
{
    _mySquads[squad.SquadIndex] = squad;
    // During the start the budget service has no squads yet; Start gives it both at once.
    if (_isReady)
        BudgetService::Instance()->SetSavedSquad(squad);
    onSquadChanged.Raise(squad);
}

Task<> SquadService::ReloadAfterJokerChange()
{
    if (!_isReady)
        co_return;
    // A refusal keeps the squads as they were, until the next fetch.
    try {
        co_await FetchSquad(0);
        co_await FetchSquad(1);
    } catch (const Error& refusal) {
        co_return Log::Warning("[SquadService] The squads were not reloaded after a change of jokers: {0}", refusal);
    }
    // Reached only when both fetches succeeded, so after a refusal the unsaved edits stay too.
    ResetVirtualSquad(_virtualSquad.SquadIndex);
}

Task<> SquadService::RefetchForNewWeek()
{
    if (!_isReady)
        co_return;
    // Both requests are sent before either is awaited, and each failure is only logged, so one
    // refused squad does not stop the other from being renewed.
    std::vector<Task<SquadData>> fetches;
    for (int squadIndex = 0; squadIndex < SquadCount; ++squadIndex)
        fetches.push_back(_requests->FetchOwn(squadIndex, false));
    // A refusal keeps that squad as it was, until the next fetch.
    for (const Task<SquadData>& fetch : fetches)
        co_await SucceedsElseWarns(fetch, "[SquadService] A squad was not fetched for the new week");
}

// Only validates the edited squad against the held jokers; nothing is sent or stored. Sending is
// left to SendVirtualSquad, which does not validate.
SquadError SquadService::SaveVirtualSquad() const
{
    return SquadValidation::Validate(GetVirtualSquad(), JokerService::Instance()->GetHasJokerList());
}

Task<SquadError> SquadService::SendVirtualSquad()
{
    co_return co_await _requests->Save(GetVirtualSquad());
}

void SquadService::OnSaved(const SquadData& squad)
{
    _hasRecordedSquad = true;
    // The user may have gone on editing or changed squads while the save was under way. So the
    // edited squad takes only the id, and only if it has the same index, while the squad as sent
    // becomes the saved copy.
    if (_virtualSquad.SquadIndex == squad.SquadIndex)
        _virtualSquad.Id = squad.Id;
    StoreSaved(squad);
    SquadAnalytics::ReportSaved(squad);
}

Task<SquadData> SquadService::AutoFillSquad()
{
    SquadData completed = co_await _requests->AutoFill(GetVirtualSquad());
    // The completed squad keeps the edited squad's id in place of the answer's. It is only
    // returned: neither the saved nor the edited squad changes here.
    completed.Id = _virtualSquad.Id;
    SquadAnalytics::ReportCompleted();
    co_return completed;
}

bool SquadService::CanUserSaveSquad()
{
    return FirebaseRemoteConfigService::IsSwitchOn(RemoteConfigKeys::SquadSaveButton);
}

bool SquadService::IsPlayerSuggestionVisible()
{
    return FirebaseRemoteConfigService::IsSwitchOn(RemoteConfigKeys::PlayerSuggestion);
}

} // namespace kestrova
