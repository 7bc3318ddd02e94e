#pragma once

#include "game/squad/model/SquadPlayer.h"

// How screens word what they show of a footballer or a coach.
namespace kestrova::MemberTexts {

/// The club name under which the server lists a week without a match.
inline constexpr auto Bye = "BAY";

/// In the player's language; empty for an unknown position.
QString Position(PositionType position);
bool HasBye(const SquadPlayer& member);
/// A club's short name as a fixture shows it; the rest of a club without a match is in the player's language.
QString ClubCode(const QString& abbreviation);
/// The two clubs of his match as rich text, his own in bold. Empty if there is none, or his club is not in it.
QString Fixture(const SquadPlayer& member);

} // namespace kestrova::MemberTexts
