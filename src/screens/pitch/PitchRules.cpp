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
    return weekId == UserManager::Instance()->CurrentWeekId();
}

} // namespace kestrova::PitchRules
