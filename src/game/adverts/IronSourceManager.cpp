/*
 * Starts the advert service, keeps a rewarded video loaded and turns the service's events into
 * awaitable results and analytics. Showing an advert has two stages: PrepareVideo() waits, within
 * a time limit, until a video is there, and Show() plays it and waits for its end and its reward.
 * The handlers subscribed in ListenToService() last as long as the manager, while Load() and
 * Show() add short-lived ones of their own. `_isReady`, set once the service is initialized, holds
 * back loading and banners until then. Failures come back as a payload with an error,
 * cancellations as OperationCanceled.
 */
#include "game/adverts/IronSourceManager.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/sound/SoundManager.h"
#include "platform/BuildSettings.h"

namespace kestrova {

namespace {

constexpr Seconds InstallationIdWait = 5s;
constexpr auto RewardedAdType = KinesisEventsObject::AdTypes::REWARDED;

double CpmOf(const AdInfo& info)
{
    // Revenue of one impression scaled to a thousand: 0.004 gives 4, and a missing revenue gives
    // 0.
    return info.revenue.value_or(0) * 1000;
}

void CallIfGiven(const std::function<void()>& callback)
{
    // Calling an empty std::function would throw, and callers may leave callbacks out.
    if (callback)
        Guarded(callback);
}

} // namespace

IronSourceManager::IronSourceManager()
{
    // Nothing is initialized in this case, so `_isReady` stays false. The public methods therefore
    // check availability before they wait for it.
    if (!_service.IsAvailable())
        return;
    // Before Start(), so that the handlers are in place when initialization reports back.
    ListenToService();
    AppLifecycle::Instance()->PauseChanged.Subscribe(this,
                                                     [this](bool paused) { _service.OnApplicationPause(paused); });
    AnalyticsContext::Instance()->AdvertiserId.Provide(this, [this] { return _service.AdvertisingId(); });
    Start();
}

Task<RewardedAdPayload> IronSourceManager::ShowRewardedAdAsync(QString placement, CancellationToken token,
                                                               RewardedAdCallbacks callbacks)
{
    if (!_service.IsAvailable())
        co_return RewardedAdPayload{AdError{-1, "Adverts are unavailable."}};

    // Kept in a member because the handlers for rewards and failed shows, which run later, put it
    // into their analytics.
    _adPlacement = placement;
    const RewardedAdPayload prepared = co_await PrepareVideo(callbacks.onAdLoading, token);
    // A failed preparation ends the call here, before onAdStarted and before the music is touched.
    if (prepared.HasError())
        co_return prepared;
    co_return co_await Show(callbacks, token);
}

Task<> IronSourceManager::Start()
{
    const auto& installationId = AnalyticsContext::Instance()->InstallationId;
    // Adverts must not depend on push messaging, which supplies the id.
    co_await WhenAny(WaitUntil(this, [&installationId] { return installationId().has_value(); }),
                     Delay(InstallationIdWait));

    const QString appKey = BuildSettings::Instance()->advertAppKey;
    // The id is read again after the wait. If the 5 s ran out first, it may still be missing, and
    // the user id is then empty.
    _service.Initialize({.appKey = appKey.isEmpty() ? "Unknown" : appKey,
                         .userId = installationId().value_or(QString()),
                         .isTestSuite = DevelopmentBuild});
}

void IronSourceManager::ListenToService()
{
    _service.Initialized.Subscribe(this, &IronSourceManager::OnInitialized);
    _service.VideoReady.Subscribe(this, &IronSourceManager::OnVideoReady);
    _service.VideoRewarded.Subscribe(this, &IronSourceManager::OnVideoRewarded);
    _service.VideoShowFailed.Subscribe(this, &IronSourceManager::OnVideoShowFailed);
    _service.VideoLoadFailed.Subscribe(this, &IronSourceManager::OnVideoLoadFailed);
    // The next video is requested as soon as one closes, so that a later show may find it loaded.
    _service.VideoClosed.Subscribe(this, [this] { _service.LoadRewardedVideo(); });
    _service.BannerLoaded.Subscribe(this, [] { Log::Error("Iron.source Banner"); });
    _service.BannerLoadFailed.Subscribe(this,
                                        [](const AdError& error) { Log::Error("IronSource Banner ERROR {0}", error); });
}

void IronSourceManager::OnInitialized()
{
    Log::Info("Ironsource sdk init completed.");
    // Releases those who wait in Load() and LoadBannerWhenReady().
    _isReady = true;
    _service.LoadRewardedVideo();
}

void IronSourceManager::OnVideoReady(const AdInfo& info)
{
    Log::Info("{0}", info);
    KinesisEventsObject::Instance()->SendAdFilledLogEvent(info.adNetwork, info.segmentName, info.adUnit,
                                                          static_cast<float>(CpmOf(info)), QString());
}

void IronSourceManager::OnVideoRewarded(const QString& placement, const AdInfo& info)
{
    Log::Info("{0}\nPlacement: {1}", info, placement);
    // Both placements go out: the one the caller asked for and the one the service reported.
    KinesisEventsObject::Instance()->SendAdImpressionEvent(info.adNetwork, RewardedAdType, _adPlacement, placement,
                                                           CpmOf(info), EnumName(_screenName));
}

void IronSourceManager::OnVideoShowFailed(const AdError& error, const AdInfo& info)
{
    Log::Info("{0}\n Error: {1}", info, error);
    KinesisEventsObject::Instance()->SendAdErrorLogEvent(error.description, error.code, info.adNetwork,
                                                         info.segmentName, info.adUnit, _adPlacement);
}

Task<> IronSourceManager::OnVideoLoadFailed(AdError error)
{
    KinesisEventsObject::Instance()->SendAdErrorLogEvent(error.description, error.code, QString(), RewardedAdType,
                                                         QString(), QString());
    Log::Error("IronSource Rewarded Video Ad Load Failed");
    co_await Delay(ReloadDelay, _reload.Renew());
    // If this load fails as well, the handler runs again, so the attempts go on at intervals of
    // ReloadDelay.
    _service.LoadRewardedVideo();
}

Task<RewardedAdPayload> IronSourceManager::PrepareVideo(std::function<void()> onAdLoading, CancellationToken token)
{
    // Load() gets a token of its own, cancelled on a timeout and on the caller's cancellation, so
    // that its waits end and its listener goes with it.
    CancellationSource timedOut;
    try {
        co_return co_await WithTimeout(WithCancellation(Load(onAdLoading, timedOut.Token()), token), LoadTimeout);
    } catch (const TimeoutError&) {
        timedOut.Cancel();
        // Running out of time is an ordinary failure for the caller, whereas its own cancellation
        // is thrown on.
        co_return RewardedAdPayload{AdError{-1, "Ad load timed out."}};
    } catch (const OperationCanceled&) {
        timedOut.Cancel();
        throw;
    }
}

Task<RewardedAdPayload> IronSourceManager::Load(std::function<void()> onAdLoading, CancellationToken token)
{
    // This wait counts towards LoadTimeout too, so a service that does not get ready ends in the
    // timeout.
    co_await WaitUntil(
        this, [this] { return _isReady; }, token);
    // With a video at hand onAdLoading is not called.
    if (_service.IsRewardedVideoAvailable())
        co_return RewardedAdPayload{};

    const CompletionSource<RewardedAdPayload> loaded;
    // Lives in the coroutine's frame, so both subscriptions end when this load returns, fails or
    // is cancelled.
    const QObject listener;
    // Subscribed before the request, or an answer that comes at once would be missed.
    _service.VideoReady.Subscribe(&listener, [loaded] { loaded.SetResult(RewardedAdPayload{}); });
    _service.VideoLoadFailed.Subscribe(&listener,
                                       [loaded](const AdError& error) { loaded.SetResult(RewardedAdPayload{error}); });
    CallIfGiven(onAdLoading);
    _service.LoadRewardedVideo();
    co_return co_await WithCancellation(loaded.GetTask(), token);
}

Task<RewardedAdPayload> IronSourceManager::Show(RewardedAdCallbacks callbacks, CancellationToken token)
{
    // The caller may have cancelled while the video was being prepared; no advert opens then.
    token.ThrowIfCancelled();
    // Reward and end are awaited separately, because the reward may come before or after the
    // close.
    const CompletionSource<RewardedAdPayload> outcome;
    // True for a close, false for a failure that came first.
    const CompletionSource<bool> ended;
    // It ends with this call, so an abandoned show never takes a later video's reward.
    const QObject listener;
    _service.VideoRewarded.Subscribe(&listener, [outcome] { outcome.SetResult(RewardedAdPayload{}); });
    _service.VideoClosed.Subscribe(&listener, [ended] { ended.SetResult(true); });
    // A failure completes both sources, since neither a close nor a reward can be counted on after
    // it.
    _service.VideoShowFailed.Subscribe(&listener, [outcome, ended](const AdError& error, const AdInfo&) {
        outcome.SetResult(RewardedAdPayload{error});
        ended.SetResult(false);
    });

    CallIfGiven(callbacks.onAdStarted);
    _service.ShowRewardedVideo(_adPlacement);
    SoundManager::SetMainMute(false);

    bool closed = false;
    try {
        // Without a time limit: the video may play as long as it likes, and only `token` ends the
        // wait early.
        closed = co_await WithCancellation(ended.GetTask(), token);
    } catch (const OperationCanceled&) {
        // Given up while it plays: the music the advert silenced comes back all the same.
        SoundManager::RestoreMusic();
        throw;
    }
    SoundManager::RestoreMusic();
    // After a failed show onAdClosed is not called; the error in the payload tells of it.
    if (closed)
        CallIfGiven(callbacks.onAdClosed);

    try {
        // If the reward or an error is already there, this returns it at once. Otherwise a reward
        // that trails the close has RewardGrace to arrive.
        co_return co_await WithTimeout(WithCancellation(outcome.GetTask(), token), RewardGrace);
    } catch (const TimeoutError&) {
        // Closed without a reward: the caller sees a cancellation, not an error payload.
        throw OperationCanceled();
    }
}

Task<> IronSourceManager::LoadBannerWhenReady(QPointer<QObject> owner, IBannerCallbacks* callbacks, QSize size,
                                              QString placementName)
{
    if (!_service.IsAvailable()) {
        // `callbacks` is called directly here, so it must be valid from the start.
        callbacks->OnFailBanner({-1, "Adverts are unavailable."});
        co_return;
    }
    co_await WaitUntil(owner, [this] { return _isReady; });
    // The subscriptions last as long as `owner`, so `callbacks` must live at least as long. They
    // are made before LoadBanner(), so that its answer finds them.
    _service.BannerLoaded.Subscribe(owner.data(),
                                    [callbacks](const AdInfo& info) { callbacks->OnSuccessBanner(info); });
    _service.BannerLoadFailed.Subscribe(owner.data(),
                                        [callbacks](const AdError& error) { callbacks->OnFailBanner(error); });
    _service.LoadBanner(size, placementName);
}

} // namespace kestrova
