/*
 * Copies the server's squad answer into a SquadData value and answers questions about it. The
 * footballers lie in no order and carry their slot as a field, so the lookups scan the list
 * afresh, and a changed record shows in the next answer. The searches for one footballer share a
 * helper that gives null when nobody matches.
 */
#include "game/squad/model/SquadData.h"

#include "core/Error.h"

namespace kestrova {

namespace {

// The container type is deduced with its constness, so one body serves both overloads of PlayerAt.
// The result points into the vector itself; if several records match, the first in the list wins.
template <class Footballers, class Value, class Member>
auto* FirstWith(Footballers& players, Member member, const Value& value)
{
    const auto found = std::ranges::find(players, value, member);
    return found == players.end() ? nullptr : &*found;
}

} // namespace

void RequireSquadIndex(int squadIndex)
{
    // The index is signed, so both ends need a test: 0 and 1 pass, -1 and 2 throw.
    if (squadIndex < 0 || squadIndex >= SquadCount)
        throw Error("Index must be less than {0}!", SquadCount);
}

SquadData SquadData::Convert(const ReceiveDataGetSquad& answer)
{
    return {.Id = answer.id,
            .SquadIndex = answer.squadIndex,
            .WeekId = answer.weekId,
            .OwnerUserId = answer.ownerUserId,
            .FormationPresetId = answer.formationPresetId,
            .Players = Items(answer.players),
            .Coach = answer.Coach,
            .WeeklyTotalBudget = answer.weeklyTotalBudget,
            .WeeklyJokers = answer.DataOwnedJokers ? answer.DataOwnedJokers->OwnedJokersList() : JokerList(),
            .TotalPoint = answer.WeeklySquadTotalPoint};
}

FormationType SquadData::Formation() const
{
    return FormationPresetId ? static_cast<FormationType>(*FormationPresetId) : FormationType::F442;
}

const ReceiveDataGetSquadPlayer* SquadData::PlayerAt(int slot) const
{
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::formationPresetIndex, slot);
}

ReceiveDataGetSquadPlayer* SquadData::PlayerAt(int slot)
{
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::formationPresetIndex, slot);
}

const ReceiveDataGetSquadPlayer* SquadData::FindPlayer(int optaId) const
{
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::optaId, optaId);
}

const ReceiveDataGetSquadPlayer* SquadData::Captain() const
{
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::isCaptain, true);
}

const ReceiveDataGetSquadPlayer* SquadData::SecondCaptain() const
{
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::isSecondCaptain, true);
}

int SquadData::CountFromClub(int teamOptaId) const
{
    return static_cast<int>(std::ranges::count(Players, teamOptaId, &ReceiveDataGetSquadPlayer::teamOptaId));
}

bool SquadData::HasPlayerOf(PositionType position) const
{
    // Records hold the position as text, so the enum's name is compared. The slot plays no part: a
    // goalkeeper on the bench counts as much as one who starts.
    return FirstWith(Players, &ReceiveDataGetSquadPlayer::positionType, EnumName(position)) != nullptr;
}

} // namespace kestrova
