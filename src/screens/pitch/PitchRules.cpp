/*
 * Answers from the joker and week services at each call; nothing is cached, so an answer can
 * change between calls.
 */
#include "screens/pitch/PitchRules.h"

#include "game/squad/JokerService.h"
#include "user/state/SessionWeek.h"

namespace kestrova::PitchRules {

bool OwnsJoker(JokerRewardTypes joker)
{
    return Holds(JokerService::Instance()->GetHasJokerList(), joker);
}

bool IsCurrentWeek(const std::optional<Guid>& weekId)
{
    return weekId == SessionWeek::Instance()->CurrentWeekId();
}

} // namespace kestrova::PitchRules
