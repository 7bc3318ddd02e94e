#include "screens/pitch/PitchRules.h"

#include "game/squad/JokerService.h"
#include "session/GameManager.h"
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

bool IsInTutorial()
{
    return GameManager::Instance()->CurrentGameState == GameState::Tutorial;
}

} // namespace kestrova::PitchRules
