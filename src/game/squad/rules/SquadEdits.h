#pragma once

#include "game/squad/model/SquadData.h"

/// The changes to a squad that have rules of their own. One that fails leaves the squad as it was.
namespace kestrova::SquadEdits {

/// Puts the footballer in his slot, in place of whoever holds it.
void Place(SquadData& squad, const ReceiveDataGetSquadPlayer& player);

/// These answer whether anything changed: a substitute cannot be named. Nobody keeps both armbands.
bool SetCaptain(SquadData& squad, int slot);
bool SetSecondCaptain(SquadData& squad, int slot);

/// Moves the footballer of slot `from` to `to`, and whoever is there to `from`. Armbands stay on the pitch: they go to
/// whoever comes on, and are lost if nobody does.
void Swap(SquadData& squad, int from, int to);

} // namespace kestrova::SquadEdits
