/*
 * Builds the formation tables at compile time and looks up positions in them. Of finds a table by
 * its type, and PositionAt reads one slot of it.
 */
#include "game/squad/model/Formation.h"

#include "core/Error.h"

namespace kestrova {

namespace {

// Numbers the slots in one run. For 4-4-2, slot 0 is the goalkeeper, 1 to 4 defend, 5 to 8 are
// midfielders, 9 and 10 forwards, 11 to 14 the bench and 15 the golden substitute. The three
// counts must add up to ten to fill the sixteen slots exactly.
constexpr FormationPreset LineUp(FormationType type, int defenders, int midfielders, int forwards)
{
    using enum PositionType;
    FormationPreset preset{type};
    int slot = 0;
    const auto append = [&](PositionType position, int count) {
        for (; count > 0; --count, ++slot)
            preset.positions[slot] = {slot, position};
    };
    append(Goalkeeper, 1);
    append(Defender, defenders);
    append(Midfielder, midfielders);
    append(Forward, forwards);
    for (const PositionType substitute : {Goalkeeper, Defender, Midfielder, Forward})
        append(substitute, 1);
    append(Midfielder, 1); // the golden substitute
    return preset;
}

constexpr std::array FormationPresets{LineUp(FormationType::F442, 4, 4, 2), LineUp(FormationType::F451, 4, 5, 1),
                                      LineUp(FormationType::F433, 4, 3, 3), LineUp(FormationType::F532, 5, 3, 2),
                                      LineUp(FormationType::F541, 5, 4, 1), LineUp(FormationType::F343, 3, 4, 3),
                                      LineUp(FormationType::F352, 3, 5, 2)};

} // namespace

PositionType PositionFromText(const QString& text)
{
    // Tested before the lookup because the coach's text differs from the enumerator name Manager.
    if (text == TeamOfficial)
        return PositionType::Manager;
    return EnumFromName<PositionType>(text).value_or(PositionType::None);
}

const FormationPreset& FormationPreset::Of(FormationType type)
{
    const auto preset = std::ranges::find(FormationPresets, type, &FormationPreset::type);
    if (preset == FormationPresets.end())
        throw Error("Invalid enum value: {0}", type);
    return *preset;
}

PositionType FormationPreset::PositionAt(int slot) const
{
    // The test also keeps the index within the array, which has no entry for the coach's slot.
    return Slots::IsForFootballer(slot) ? positions[slot].type : PositionType::None;
}

} // namespace kestrova
