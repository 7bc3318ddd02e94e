#include "user/UserServices.h"

#include "user/AccountInfoService.h"
#include "user/CachePriorityImages.h"
#include "user/UserManager.h"

namespace kestrova {

void AddUserServices(ServiceStack& services)
{
    services.Add<UserManager>();
    services.Add<CachePriorityImages>();
    services.Add<AccountInfoService>();
}

} // namespace kestrova
