/*
 * Looks for a suggested footballer's slot in the order of the formation's preset; Admits adds the
 * limit of one for some positions.
 */
#include "game/squad/rules/SuggestionRules.h"

namespace kestrova::SuggestionRules {

std::optional<int> FreeSlot(const SquadData& squad, PositionType position)
{
    for (const PositionPreset& slot : squad.Preset().positions)
        if (slot.type == position && slot.id != Slots::GoldenSubstitute && !squad.PlayerAt(slot.id))
            return slot.id;
    return std::nullopt;
}

bool Admits(const SquadData& squad, PositionType position)
{
    const bool loneForward = squad.Formation() == FormationType::F451 || squad.Formation() == FormationType::F541;
    const bool onlyOne = position == PositionType::Goalkeeper || (position == PositionType::Forward && loneForward);
    // The limit counts the bench too. The last part tests whether a slot was found, not its
    // number, so slot 0 counts.
    return !(onlyOne && squad.HasPlayerOf(position)) && FreeSlot(squad, position);
}

} // namespace kestrova::SuggestionRules
