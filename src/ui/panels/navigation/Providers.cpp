/*
 * Ends a wait when its condition holds or the connection is lost, and reports an empty answer to
 * both log and player.
 */
#include "ui/panels/navigation/Providers.h"

#include "core/Log.h"
#include "foundation/language/Language.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

Task<> Providers::WaitFor(std::function<bool()> condition)
{
    // The polling ends with this object.
    const QObject waiter;
    co_await PanelService::WhileConnected(WaitUntil(&waiter, std::move(condition)));
}

void Providers::detail::TellUnanswered(Opcodes opcode)
{
    // Only the log names the opcode; the player gets a general text.
    Log::Warning("[Providers] The answer to {0} holds nothing to open a screen with", opcode);
    Dialogs::ShowError(Language::GetValue("ServerError"));
}

} // namespace kestrova
