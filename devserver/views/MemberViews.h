#pragma once

#include "devserver/World.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova::devserver {

Guid MemberId(int index);
// Null for an identifier that is nobody's.
const Member* FindMember(const Season& season, const std::optional<Guid>& id);
QString RoleName(Role role);

// The figures that lists show and sort by.
float FormOf(const Season& season, const Member& member);
float IndexOf(const Season& season, const Member& member);
float PreferenceOf(const Season& season, const Member& member);

// A list row is about the open week, but its weekly points are those of the last one played.
ReceiveDataPlayer ListRow(const World& world, const Member& member);
ReceiveDataGetSquadPlayer SquadPlayerRecord(const World& world, const Member& member, int week);
ReceiveDataGetCoach CoachRecord(const World& world, const Member& coach, int week);

} // namespace kestrova::devserver
