#include "devserver/front/FanLeagueControls.h"

#include "devserver/front/ServerCore.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/season/Club.h"

#include <stdexcept>

namespace kestrova::devserver {

void FanLeagueControls::SetTribune(const Guid& userId, std::optional<int> club)
{
    if (club && (*club < 0 || *club >= ClubCount))
        throw std::runtime_error("there is no such club");
    Account& account = Core().AccountOf(userId);
    account.tribune = club.value_or(-1);
    account.tribuneChanges = 0;
    Core().world.accounts.Save();
    for (const Caller& caller : Core().Callers(&account))
        PushSample(caller, Opcodes::GetInitialData);
}

} // namespace kestrova::devserver
