/*
 * Gathers the steps that popups share: following a button, reporting an announcement as seen and
 * loading a picture.
 */
#include "screens/popups/PopupActions.h"

#include "core/Async.h"
#include "net/ServerManager.h"
#include "screens/popups/queue/InitialPanelReferrer.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

Task<> OpenButtonTarget(PanelTypes type, QString url)
{
    // Only WebPage is given the url; for the other types it is ignored.
    if (type == PanelTypes::WebPage)
        co_await PanelService::OpenPanel(type, PanelWebPageProvider::Data{url});
    else if (type != PanelTypes::Default)
        co_await PanelService::OpenPanel(type);
}

void MarkAnnouncementAsShown(const std::optional<Guid>& id)
{
    ServerManager& server = *ServerManager::Instance();
    // Only a report that leaves counts: without a connection the announcement stays unseen on both sides.
    if (id && server.ConnectionState())
        InitialPanelReferrer::Instance()->NoteShown(*id);
    // Called even without an id or a connection; only the local note above depends on both.
    server.Send<Opcodes::MarkAnnouncementAsShown>(id);
}

Task<bool> TryShowPicture(Picture* picture, std::optional<QString> url, PictureLifetime ttl)
{
    if (!url || url->isEmpty())
        co_return false;
    const Task<bool> load = ShowRemotePicture(picture, url, ttl);
    // Succeeds() waits for the load, and Result() is read only if it did not fail, so a failed
    // load gives false and no exception.
    co_return co_await Succeeds(load) && load.Result();
}

} // namespace kestrova
