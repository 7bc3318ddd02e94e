/*
 * Logs the address, hands it to the system's opener and deactivates the panel in the same call.
 */
#include "ui/widgets/web/PanelWebPage.h"

#include "core/Log.h"
#include "platform/UrlOpener.h"

namespace kestrova {

void PanelWebPage::Redirect(const QString& url)
{
    Log::Info("[WebPage] Redirecting to {0}", url);
    UrlOpener::Instance()->Open(url);
    DeActivate();
}

} // namespace kestrova
