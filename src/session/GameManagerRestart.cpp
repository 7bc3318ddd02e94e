#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/RemotePrefs.h"
#include "foundation/views/UIManager.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "session/time/TimeManager.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/AccountInfoService.h"
#include "user/UserManager.h"

// The restart in place, which is the client's one way of recovery.
namespace kestrova {

Task<> GameManager::Restart()
{
    if (!_scene)
        co_return;
    const CancellationToken scene = _sceneWork.Token();
    co_await WithCancellation(TransitionPanelHandler::Instance()->Activate(), scene);

    ServerManager::Instance()->DisconnectAndStopAsync();
    PanelService::FailWaitingOpens();
    // By the next frame everyone has heard of the disconnect, and has given up what they were waiting for.
    co_await DelayFrames(1, scene);

    // Whatever fails in the reset, connecting again is the player's only way on.
    co_await Succeeds(ResetSession());
    co_await NextFrame(scene);
    ServerManager::Instance()->ConnectAsync();
    co_await FirebaseRemoteConfigService::Instance()->InitAsync();
}

Task<> GameManager::ResetSession()
{
    // The old deadline, reached between the sessions, would put its dialog over the new week.
    _timeManager.reset();
    _summariesHandler.Cancel();
    _finalPointsHandler.Cancel();

    // Before anyone has signed in the screens hold no session, only what the player has typed into the sign-in's:
    // they stay for the new connection.
    if (std::exchange(_hasSession, false)) {
        co_await Succeeds(PanelService::OpenPanel(PanelTypes::Home));
        ResettingHome.Raise();
        co_await Succeeds(StandalonePanelService::ClearActivePanels());
    }
    UIManager::CanvasRaycasterEnabledChanged(true);
    EnvironmentVariable::Instance()->Dispose();

    if (TutorialCanvas* canvas = TutorialCanvas::Instance())
        DestroyChildren(canvas);
    ResettingTutorials.Raise();
    ActionQueueService::Instance()->Dispose();

    for (PopupCanvas* canvas : std::array<PopupCanvas*, 2>{DialogCanvas::Instance(), DialogImportantCanvas::Instance()})
        if (canvas)
            canvas->ClearChildren();
    UIManager::ClearWebViews();
    UIManager::EnableMainCanvas();

    ResettingGameServices.Raise();
    AccountInfoService::Instance()->Dispose();
    RemotePrefs::Instance()->Dispose();
    UserManager::Instance()->EndSession();
    GameRestartAction.Raise();
}

} // namespace kestrova
