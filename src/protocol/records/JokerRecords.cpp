#include "protocol/records/JokerRecords.h"

namespace kestrova {

std::vector<JokerRewardTypes> DataOwnedJokers::OwnedJokersList() const
{
    const std::pair<bool, JokerRewardTypes> jokerMapping[] = {
        {HasGoldenFootballer, JokerRewardTypes::GoldenSubstitute},
        {HasGreatQuintet, JokerRewardTypes::GreatQuintet},
        {HasSecondCaptain, JokerRewardTypes::SecondCaptain},
        {HasGoldenPlayerPlus, JokerRewardTypes::GoldenSubstitutePlus},
        {HasProtectionCardJoker, JokerRewardTypes::ProtectionCard},
        {HasSecondSquad, JokerRewardTypes::SecondSquad},
        {HasExtraTournamentMatch, JokerRewardTypes::ExtraTournamentMatch},
        {HasAssistantAutoFill, JokerRewardTypes::AssistantAutoFill},
        {HasKPass, JokerRewardTypes::KPass},
    };
    std::vector<JokerRewardTypes> owned;
    for (const auto& [isHeld, kind] : jokerMapping) {
        if (isHeld)
            owned.push_back(kind);
    }
    return owned;
}

} // namespace kestrova
