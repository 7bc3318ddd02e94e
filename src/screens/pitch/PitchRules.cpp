#include "screens/pitch/PitchRules.h"

#include "game/squad/JokerService.h"
#include "user/UserManager.h"

namespace kestrova::PitchRules {

bool OwnsJoker(JokerRewardTypes joker)
{
    return Holds(JokerService::Instance()->GetHasJokerList(), joker);
}

bool IsCurrentWeek(const std::optional<Guid>& weekId)
{
    const auto& week = UserManager::Instance()->GetCurrentWeek();
    return weekId == (week ? week->Id : std::nullopt);
}

} // namespace kestrova::PitchRules
