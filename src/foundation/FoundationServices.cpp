#include "foundation/FoundationServices.h"

#include "foundation/storage/LocalPrefs.h"

namespace kestrova {

void AddFoundationServices(ServiceStack& services)
{
    services.Add<LocalPrefs>();
}

} // namespace kestrova
