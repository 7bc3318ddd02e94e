/*
 * Changes a squad in place by rewriting its footballers' slot and armband fields; the order of the
 * list means nothing. The checks that can throw come before the first write, which is what keeps a
 * failed edit from leaving half a change.
 */
#include "game/squad/rules/SquadEdits.h"

#include "core/Error.h"

namespace kestrova::SquadEdits {

namespace {

using Footballer = ReceiveDataGetSquadPlayer;
using Armband = bool Footballer::*;

void RequireFootballerSlot(int slot)
{
    if (!Slots::IsForFootballer(slot))
        throw Error("Slot {0} takes no footballer.", slot);
}

// The two member pointers say which armband is given and which is taken away, so both captain
// setters share one body.
bool GiveArmband(SquadData& squad, int slot, Armband given, Armband other)
{
    if (!Slots::IsStarting(slot))
        return false;
    Footballer& chosen = Require(squad.PlayerAt(slot), "The footballer to be named captain");
    if (chosen.*given)
        return false;
    for (Footballer& player : squad.Players)
        player.*given = &player == &chosen;
    // Naming the second captain as captain leaves the squad without a second captain.
    chosen.*other = false;
    return true;
}

void HandOverIfBenched(Footballer& mover, Footballer& successor)
{
    if (Slots::IsStarting(mover.formationPresetIndex) || !(mover.isCaptain || mover.isSecondCaptain))
        return;
    successor.isCaptain = std::exchange(mover.isCaptain, false);
    successor.isSecondCaptain = std::exchange(mover.isSecondCaptain, false);
}

} // namespace

void Place(SquadData& squad, const Footballer& player)
{
    RequireFootballerSlot(player.formationPresetIndex);
    // The whole record is replaced, so the newcomer's own armband flags apply and not those of the
    // footballer he replaces.
    if (Footballer* holder = squad.PlayerAt(player.formationPresetIndex))
        *holder = player;
    else
        squad.Players.push_back(player);
}

bool SetCaptain(SquadData& squad, int slot)
{
    return GiveArmband(squad, slot, &Footballer::isCaptain, &Footballer::isSecondCaptain);
}

bool SetSecondCaptain(SquadData& squad, int slot)
{
    return GiveArmband(squad, slot, &Footballer::isSecondCaptain, &Footballer::isCaptain);
}

void Swap(SquadData& squad, int from, int to)
{
    RequireFootballerSlot(to);
    Footballer& dragged = Require(squad.PlayerAt(from), "The dragged footballer");
    // Stands in for an empty target: a captain moved from slot 3 to a free slot 12 hands his
    // armband to this local, and it is gone. It also serves when both slots are the same.
    Footballer nobody;
    Footballer* holder = squad.PlayerAt(to);
    Footballer& displaced = holder && holder != &dragged ? *holder : nobody;

    dragged.formationPresetIndex = to;
    displaced.formationPresetIndex = from;
    // Both new slots must be set first, as the handover judges by them. The two calls cover a
    // starter dragged to the bench and a substitute dragged onto the pitch.
    HandOverIfBenched(dragged, displaced);
    HandOverIfBenched(displaced, dragged);
}

} // namespace kestrova::SquadEdits
