/*
 * Handles a pushed notification: it loads the pictures behind the loading panel, clears dialogs
 * and tutorials away, and then announces that the notification can be shown. A disconnect in the
 * meantime renews the token source, which stops the sequence before anything is cleared.
 */
#include "session/notices/ForceRegistrationListener.h"

#include "core/Async.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/queue/ActionQueueService.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/base/Canvases.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

void ClearTheWay()
{
    Dialog::DestroyAll();
    // Only the first child of the tutorial canvas is removed, and an absent or empty canvas is
    // passed over.
    if (const TutorialCanvas* tutorial = TutorialCanvas::Instance(); tutorial && !tutorial->childItems().isEmpty())
        Destroy(tutorial->childItems().first());
    TutorialFlags::Instance()->FinishAllTutorials();
    GameManager::ResettingTutorials.Raise();
    // Until the next restart.
    ActionQueueService::Instance()->Pause();
}

} // namespace

ForceRegistrationListener::ForceRegistrationListener()
{
    ServerManager::Instance()->RegisterHandler<Opcodes::GenericNotification>(
        this, &ForceRegistrationListener::OnNotification);
    ServerManager::Disconnected.Subscribe(this, [this] { _connection.Renew(); });
}

Task<> ForceRegistrationListener::OnNotification(std::optional<GenericNotificationData> notification)
{
    if (!notification)
        co_return;
    NotificationAction.Raise();
    if (PanelLoading* loading = PanelLoading::Instance())
        loading->Activate();

    // Taken once, before the downloads. A disconnect replaces the source's token, so one fetched
    // later would not show that the connection was lost.
    const CancellationToken connection = _connection.Token();
    for (const OptionalText& url : {notification->SecondImgUrl, notification->TitleImageUrl}) {
        // A picture that fails to load does not hold the notification back; the next one is tried
        // and the sequence goes on.
        if (url)
            co_await Succeeds(LoadRemotePicture(*url, connection, Days(30)));
    }

    if (PanelLoading* loading = PanelLoading::Instance())
        loading->DeActivate();
    // Clearing the way would take the no-connection dialog, and with it the only way back.
    if (connection.IsCancelled())
        co_return;
    ClearTheWay();
    NotificationReady.Raise(*notification);
}

} // namespace kestrova
