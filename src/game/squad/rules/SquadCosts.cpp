/*
 * Keeps one price per slot and adds them up on request. Whether the golden substitute is free is
 * decided from the joker list passed to each call, so his price stays stored and counts again once
 * that list lacks the joker.
 */
#include "game/squad/rules/SquadCosts.h"

#include "core/Error.h"

#include <numeric>

namespace kestrova {

namespace {

bool IsFreeSlot(int slot, const JokerList& held)
{
    return slot == Slots::GoldenSubstitute && Holds(held, JokerRewardTypes::GoldenSubstitutePlus);
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < Slots::Count;
}

} // namespace

SquadCosts::SquadCosts(const SquadData& squad)
{
    for (const auto& player : squad.Players)
        Set(player.formationPresetIndex, player.price);
    Set(Slots::Coach, squad.CoachPrice());
}

void SquadCosts::Set(int slot, qint64 price)
{
    if (IsSlot(slot))
        _costs[slot] = price;
}

qint64 SquadCosts::Spent(const JokerList& held) const
{
    const qint64 all = std::accumulate(_costs.begin(), _costs.end(), qint64{0});
    return IsFreeSlot(Slots::GoldenSubstitute, held) ? all - _costs[Slots::GoldenSubstitute] : all;
}

bool SquadCosts::Affords(int slot, qint64 price, qint64 maxBudget, const JokerList& held) const
{
    if (!IsSlot(slot))
        throw Error("A squad has no slot {0}.", slot);
    // With a budget of 100, 90 spent and 20 of it on this slot, 100 - 90 + 20 leaves 30. A
    // negative stored price gives no credit.
    const qint64 credit = std::max<qint64>(_costs[slot], 0);
    return maxBudget - Spent(held) + credit >= (IsFreeSlot(slot, held) ? 0 : price);
}

} // namespace kestrova
