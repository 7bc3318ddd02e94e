#include "core/Service.h"

namespace kestrova {

// The gifts have no screens of their own: the start-of-session popups run their steps over the others.
void RegisterTutorialGiftsFeature(ServiceStack&) {}

} // namespace kestrova
