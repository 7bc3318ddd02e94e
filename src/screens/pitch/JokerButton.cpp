/*
 * Selects a button of the jokers row when the given list holds its joker; GoldenSubstitutePlus
 * also counts for the GoldenSubstitute button.
 */
#include "screens/pitch/JokerButton.h"

#include "game/squad/JokerService.h"

namespace kestrova {

void JokerButton::Draw(const JokerList& weeklyJokers)
{
    using enum JokerRewardTypes;
    const auto type = EnumFromName<JokerRewardTypes>(joker);
    // An entry whose name gives no type keeps the selection it had.
    if (!type || (type == ProtectionCard && JokerService::Instance()->DisableProtectionCard))
        return;
    SetSelected(Holds(weeklyJokers, *type) || (type == GoldenSubstitute && Holds(weeklyJokers, GoldenSubstitutePlus)));
}

} // namespace kestrova
