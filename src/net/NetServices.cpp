/*
 * Adds the networking services to the stack in a fixed order, with ServerData built from the
 * current BuildSettings instance.
 */
#include "net/NetServices.h"

#include "net/ServerData.h"
#include "net/ServerFetchHelper.h"
#include "net/debug/MessageHistory.h"

namespace kestrova {

void AddNetServices(ServiceStack& services)
{
    services.Add<ServerData>(*BuildSettings::Instance());
    services.Add<MessageHistory>();
    services.Add<ServerManager>();
    services.Add<ServerFetchHelper>();
}

} // namespace kestrova
