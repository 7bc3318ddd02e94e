#include "game/GameServices.h"

namespace kestrova {

void AddGameServices(ServiceStack&) {}

} // namespace kestrova
