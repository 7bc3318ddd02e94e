/*
 * Holds the user's jokers between Init and Dispose, and compares them with the edited squad
 * through JokerRules. Both queries throw until Init has run.
 */
#include "game/squad/JokerService.h"

#include "game/squad/SquadService.h"

namespace kestrova {

void JokerService::Init(JokerList held)
{
    // Raises no event, unlike the two updates below: the squad service calls this with jokers it
    // has just fetched, and the event would make it fetch again.
    _held = std::move(held);
    _isReady = true;
}

void JokerService::Dispose()
{
    _held.clear();
    _isReady = false;
}

bool JokerService::HasJoker(JokerRewardTypes type) const
{
    if (!_isReady)
        throw Error("Squad service is not initialized yet.");
    return Holds(_held, type);
}

UnusedJokerFlags JokerService::CheckUnusedJokers() const
{
    if (!_isReady)
        throw Error("Joker service is not initialized yet.");
    return JokerRules::FindUnused(SquadService::Instance()->GetVirtualSquad(), _held);
}

void JokerService::UpdateJokerList(JokerList held)
{
    _held = std::move(held);
    onHasJokerChanged.Raise();
}

void JokerService::AddJoker(JokerRewardTypes type)
{
    if (HasJoker(type))
        return;
    _held.push_back(type);
    onHasJokerChanged.Raise();
}

} // namespace kestrova
