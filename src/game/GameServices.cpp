#include "game/GameServices.h"

#include "game/squad/BudgetService.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "game/squad/JokerService.h"
#include "game/squad/PointCalculationService.h"
#include "game/squad/SquadService.h"

namespace kestrova {

void AddGameServices(ServiceStack& services)
{
    services.Add<JokerService>();
    services.Add<BudgetService>();
    services.Add<FootballerPlayerForSuggestionService>();
    services.Add<PointCalculationService>();
    services.Add<SquadService>();
}

} // namespace kestrova
