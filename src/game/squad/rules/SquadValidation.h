#pragma once

#include "game/squad/model/SquadData.h"

/// What the client checks of a squad before the server does.
namespace kestrova::SquadValidation {

/// The first rule that the squad breaks, of those checked before a save.
SquadError Validate(const SquadData& squad, const JokerList& held);

/// PlayerPositionProblems when a footballer stands in a slot of another position.
SquadError CheckPositions(const SquadData& squad);

/// Whether one more footballer of the club would be one too many.
SquadError CheckClubLimit(const SquadData& squad, int teamOptaId, const JokerList& held);

bool HasInjuredOrSentOff(const SquadData& squad);

/// Whether two squads differ in what a save would store; the order of the footballers does not count.
bool Differ(const SquadData& edited, const SquadData& saved);

} // namespace kestrova::SquadValidation
