#include "ui/panels/links/DeepLinkHandleStrategy.h"

#include "core/Log.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

Task<> PanelOpenDeepLinkHandleStrategy::HandleDeepLink(QUrl uri) const
{
    if (uri.authority() != Authority()) {
        Log::Error("Invalid authority for panel open deep link: {0}", uri.authority());
        co_return;
    }
    // The number is all of the path after its first slash: "/3/66" names no screen, rather than 366.
    const QString path = uri.path();
    bool isNumber = false;
    const auto type = static_cast<PanelTypes>(path.startsWith('/') ? path.mid(1).toInt(&isNumber) : 0);
    if (!isNumber) {
        Log::Error("Panel id for open panel should be integer: {0}", uri.path());
        co_return;
    }
    Log::Info("DeepLink - Opening panel: {0}", type);
    co_await OpenUntilLeft(type);
}

Task<> PanelOpenDeepLinkHandleStrategy::OpenUntilLeft(PanelTypes type)
{
    // A link comes from outside, and may name a screen that opens only with a record, or one that fails to open: the
    // panel service has logged why, and the link ends there.
    QPointer<MyUI> panel;
    try {
        panel = co_await PanelService::OpenPanel(type);
    } catch (const Error& error) {
        Log::Error("DeepLink - Panel {0} did not open: {1}", type, error);
        co_return;
    }
    if (!panel)
        co_return;
    MyUI* around = qobject_cast<StandalonePanel*>(panel) ? nullptr : FindAbove<StandalonePanel>(panel.get());
    MyUI* screen = around ? around : panel.get();
    co_await NextRaise(screen, screen->DeActivated);
}

} // namespace kestrova
