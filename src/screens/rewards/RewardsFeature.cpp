#include "core/Service.h"

namespace kestrova {

// The reward dialogs have no panel numbers: tutorials and gifts create them by class.
void RegisterRewardsFeature(ServiceStack&) {}

} // namespace kestrova
