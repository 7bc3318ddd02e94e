/*
 * Takes a session from its first squad to a playable Home. Several signals can report that squad,
 * and they meet in StartGameOnce, whose flag lets one StartGame through until Reset clears it.
 * StartGame fills the action queue, waits for squad and user data and opens the curtain, while
 * DequeueForGameStart holds the queue back briefly for store offers. Later returns to Home set the
 * queue going again through OnPanelActivatedAndReadyToUse.
 */
#include "screens/home/PanelHome.h"

#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "foundation/formatting/TimerExtensions.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/views/UIManager.h"
#include "game/squad/SquadService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/SystemInfoService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

constexpr Seconds BundleWaitLimit = 1s;

} // namespace

void PanelHome::Registration()
{
    StandalonePanel::Registration();
    SquadService& squads = *SquadService::Instance();
    squads.onSquadChanged.Subscribe(this, &PanelHome::OnCurrentWeekSquadChanged);
    // A fast server may have sent the first squad before this screen was there to hear of it.
    squads.onPointCalculationServiceInitialized.Subscribe(this, &PanelHome::StartGameOnce);
    GameManager::ResettingHome.Subscribe(this, &PanelHome::Reset);
    _couponManager.OnNewCouponAvailable.Subscribe(this, &PanelHome::UpdateCouponIcon);
    _timeManager.OnTimeUpdated.Subscribe(this, &PanelHome::UpdateTimeText);
    // The last second is the deadline's: the countdown reads zero rather than stopping a second early.
    _timeManager.OnTimeFinished.Subscribe(this, [this] { UpdateTimeText(0s); });

    SystemInfoService::SendSystemInfo();
    _deepLinkHandler.Initialize();
    // The coupon and time managers start after the subscriptions above, so an event raised during
    // their Initialize is heard.
    _couponManager.Initialize();
    _timeManager.Initialize();
    SoundManager::MainSoundAction({.primary = true, .secondary = true});
    SetUpdating(true);
}

void PanelHome::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    // If the squads are ready by now, no further event need come, so the game is started from
    // here. Should one come as well, StartGameOnce ignores it.
    if (SquadService::Instance()->IsReady() && ServerManager::Instance()->ConnectionState())
        StartGameOnce();
}

void PanelHome::Activate()
{
    // This can only show the icon. When there is no new coupon it stays as it is, and hiding it is
    // left to OnNewCouponAvailable.
    if (UserManager::Instance()->IsNewCoupon())
        UpdateCouponIcon(true);
    SetActive(true);
    // Home is activated again and again, but one live subscription serves all those times.
    if (!_readyToUse.IsActive())
        _readyToUse = PanelActivatedAndReadyToUse.Subscribe(this, &PanelHome::OnPanelActivatedAndReadyToUse);
    StandalonePanelService::ClearPanelStack(PanelTypes::Home);
    outerLayerInnerPanelCreateTeam->FetchSquad();
}

void PanelHome::Reset()
{
    _isInitialDataPosted = false;
    // Clearing the flag alone would let a StartGame that is still waiting run on beside the next
    // one; renewing the source ends it.
    _session.Renew();
}

void PanelHome::OnCurrentWeekSquadChanged(const SquadData& squad)
{
    if (squad.SquadIndex == 0)
        StartGameOnce();
}

void PanelHome::StartGameOnce()
{
    // The exchange sets the flag and yields its old value: the first call sees false and starts, a
    // second sees true and does nothing.
    if (!std::exchange(_isInitialDataPosted, true))
        StartGame(_session.Token());
}

Task<> PanelHome::StartGame(CancellationToken session)
{
    _notificationHandler.TryEnqueueNotificationPermission();
    QueueingTutorials.Raise();
    GameManager::Instance()->CurrentGameState = GameState::Game;
    ServerManager::Instance()->Send<Opcodes::FreeKickGetCoupons>({.showLoading = false});

    const auto isReady = [] { return SquadService::Instance()->IsReady() && UserManager::Instance()->IsInitialized(); };
    // The first squad can arrive before the user data, and the steps below wait for both. A
    // restart in the meantime ends this start here.
    co_await WaitUntil(this, isReady, session);

    _deepLinkHandler.TryEnqueueDeepLink();
    // Not awaited on purpose: the curtain opens at once, and the popups may follow about a second
    // later.
    DequeueForGameStart(session);
    UIManager::CanvasRaycasterEnabledChanged(true);
    TransitionPanelHandler::Instance()->Deactivate();
    KinesisEventsObject::Instance()->SendSplashEnd();
}

/// Starts the queue once the store's special offers have had their chance to join it.
Task<> PanelHome::DequeueForGameStart(CancellationToken session)
{
    if (GameManager::Instance()->CurrentGameState == GameState::Game)
        co_await WaitForBundles(session);
    ActionQueueService::Instance()->TryInvokeNextAction();
}

Task<> PanelHome::WaitForBundles(CancellationToken session)
{
    // The deadline is a point in frame time: a wait begun at 12.0 s is over at 13.0 s, or sooner
    // if the bundle list arrives.
    const Seconds limit = FrameLoop::Instance()->Time() + BundleWaitLimit;
    const auto isOver = [limit] {
        return PurchaseManager::Instance()->DataBundleList() || FrameLoop::Instance()->Time() >= limit;
    };
    co_await WaitUntil(this, isOver, session);
    // One more frame gives whoever reacts to the bundle list time to queue an offer before the
    // queue starts.
    co_await NextFrame(session);
}

void PanelHome::OnPanelActivatedAndReadyToUse()
{
    // A restart opens Home behind the curtain, both before and after Reset(). No popup may begin there.
    if (_isInitialDataPosted && ServerManager::Instance()->ConnectionState())
        ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelHome::OnUpdate(Seconds)
{
    _timeManager.UpdateTime();
}

void PanelHome::UpdateTimeText(std::chrono::seconds left)
{
    // The label is formatted again only when the value changes. _shownTime starts out empty, so
    // even a first value of zero is written.
    if (std::exchange(_shownTime, left) != left)
        timeText->SetText(GetTimerFormat(left));
}

} // namespace kestrova
