/*
 * Lets scenarios wait on the client by condition or by frame. AnswersIn and HomeUsable rest on
 * Expect, which turns a timeout into an Error naming what was awaited; Draw rests on FrameShown,
 * which has no time limit of its own. HomeUsable looks at the pending answers only once Home is
 * up.
 */
#include "bench/client/Driving.h"

#include "core/Async.h"
#include "engine/scene/Stage.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/panels/navigation/StandalonePanelService.h"

#include <QQuickWindow>

namespace kestrova::bench {

Task<> Expect(std::function<bool()> condition, QString what)
{
    try {
        co_await WithTimeout(WaitUntil(Stage::Instance(), std::move(condition)), 60s);
    } catch (const TimeoutError&) {
        throw Error("Waited in vain for {0}", what);
    }
}

Task<> FrameShown()
{
    // The lambda's copy shares its state with this local, which is gone before the frame comes.
    const CompletionSource<> shown;
    // Queued, so that the awaiter does not go on in the middle of the render loop.
    QObject::connect(
        Stage::Instance()->Window(), &QQuickWindow::frameSwapped, Stage::Instance(), [shown] { shown.SetResult(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return shown.GetTask();
}

Task<> Draw()
{
    // Only schedules the frame, so FrameShown still connects in time.
    Stage::Instance()->Window()->update();
    return FrameShown();
}

Task<> AnswersIn()
{
    return Expect([] { return ServerManager::Instance()->PendingOpcodes().empty(); }, "the server's answers");
}

Task<> HomeUsable()
{
    const auto usable = [] {
        return StandalonePanelService::CurrentPanelType() == PanelTypes::Home &&
               !TransitionPanelHandler::Instance()->IsActive();
    };
    co_await Expect(usable, "Home");
    co_await AnswersIn();
}

Task<> Restart()
{
    co_await GameManager::RestartGame();
    co_await HomeUsable();
}

} // namespace kestrova::bench
