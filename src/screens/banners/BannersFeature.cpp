#include "core/Service.h"

namespace kestrova {

// A banner has no panel number: screens embed it.
void RegisterBannersFeature(ServiceStack&) {}

} // namespace kestrova
