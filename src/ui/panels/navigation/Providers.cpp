#include "ui/panels/navigation/Providers.h"

namespace kestrova {

Task<> Providers::WaitFor(std::function<bool()> condition)
{
    // The polling ends with this object.
    const QObject waiter;
    co_await PanelService::WhileConnected(WaitUntil(&waiter, std::move(condition)));
}

} // namespace kestrova
