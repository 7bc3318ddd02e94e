#pragma once

#include "core/Guid.h"

namespace kestrova {

struct SquadPlayer;

/// Which weeks the strip of a footballer or a coach starts on. They fail while there is no current week.
namespace WeekRules {

int CurrentWeek();
/// Whether the week's cell shows points rather than the opponent.
bool IsPlayed(int weekNo);
/// The number of the week played last, or of the first while that is open.
int ReferenceWeek(const SquadPlayer& member);
/// The week whose breakdown is asked for first: the member's own, unless that one is still open.
std::optional<Guid> RequestWeek(const SquadPlayer& member);
/// Whether reaching this week's cell asks for the first breakdown.
bool AsksAt(const SquadPlayer& member, int weekNo);

} // namespace WeekRules
} // namespace kestrova
