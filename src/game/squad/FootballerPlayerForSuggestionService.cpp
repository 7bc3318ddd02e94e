/*
 * Fetches suggestions through one kept task that overlapping callers await together, and finds
 * room for a footballer by passing the edited squad to SuggestionRules. A finished request is not
 * reused: the next call sends a new one.
 */
#include "game/squad/FootballerPlayerForSuggestionService.h"

#include "core/Log.h"
#include "foundation/lookup/ServerFetchException.h"
#include "game/squad/SquadService.h"
#include "game/squad/rules/SuggestionRules.h"
#include "net/ServerFetchHelper.h"

namespace kestrova {

auto FootballerPlayerForSuggestionService::GetPlayersSuggestion() -> Task<Suggestions>
{
    // Decided before the await, because it tells each caller whether he started the request and so
    // whether he gets the ServerFetchException. Other exceptions are not caught here and reach
    // sharing callers too.
    const bool isShared = _request && !_request->IsDone();
    if (!isShared)
        _request = Fetch();
    try {
        co_return co_await *_request;
    } catch (const ServerFetchException&) {
        // Only whoever asked first reports the failure.
        if (!isShared)
            throw;
    }
    co_return std::nullopt;
}

auto FootballerPlayerForSuggestionService::Fetch() -> Task<Suggestions>
{
    auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetPlayerSuggestions>();
    if (answer.HasError()) {
        // Logged here rather than by the callers, so a shared failure gives one line.
        Log::Error("GetPlayerSuggestions Fetch Error: {0}", ErrorAs<PlayerSuggestionErrorCodes>(answer.error));
        throw ServerFetchException(answer.error);
    }
    co_return std::move(answer.data);
}

bool FootballerPlayerForSuggestionService::SetPlayerSuggestionSquad(const SquadPlayer& player)
{
    return SuggestionRules::Admits(SquadService::Instance()->GetVirtualSquad(), player.Position());
}

std::optional<int> FootballerPlayerForSuggestionService::GetPlayerSuggestedIndex(PositionType position)
{
    return SuggestionRules::FreeSlot(SquadService::Instance()->GetVirtualSquad(), position);
}

void FootballerPlayerForSuggestionService::Dispose()
{
    UnwindTasks(this);
    _request.reset();
}

} // namespace kestrova
