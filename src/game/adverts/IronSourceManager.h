#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Task.h"
#include "platform/commerce/AdvertService.h"

namespace kestrova {

KESTROVA_ENUM(AdScreenName, BudgetManagement = 0, Missions = 1, CreateTeam = 2, DailyLogin = 3, Quiz = 4, Store = 5,
              Freekick = 6, QuestionOfTheDay = 7)

/// The outcome of a request for a rewarded video. Without an error, the reward was granted.
struct RewardedAdPayload
{
    bool HasError() const { return Error.has_value(); }

    std::optional<AdError> Error{};
};

struct RewardedAdCallbacks
{
    /// No video is ready, so one has to be loaded first.
    std::function<void()> onAdLoading{};
    std::function<void()> onAdStarted{};
    /// The result may not be known yet.
    std::function<void()> onAdClosed{};
};

/// Receives the outcome of a banner load.
class IBannerCallbacks
{
public:
    virtual ~IBannerCallbacks() = default;
    virtual void OnFailBanner(const AdError& error) = 0;
    virtual void OnSuccessBanner(const AdInfo& info) = 0;
};

/// The one way to the advert service: it keeps a rewarded video loaded, shows it, and reports to the data stream.
/// Budgets and limits are its callers' business.
class IronSourceManager : public Service<IronSourceManager>
{
public:
    static constexpr Seconds LoadTimeout = 10s;
    static constexpr Seconds ReloadDelay = 5s;
    /// How long after the close a reward still counts.
    static constexpr Seconds RewardGrace = 500ms;

    IronSourceManager();

    bool IsReady() const { return _isReady; }
    /// The screen that the next impressions are put down to.
    static void SetScreenName(AdScreenName screen) { Instance()->_screenName = screen; }

    /// The task is cancelled by the token, and when the video was closed without its reward.
    Task<RewardedAdPayload> ShowRewardedAdAsync(QString placement, CancellationToken token = {},
                                                RewardedAdCallbacks callbacks = {});

    /// `callbacks` hears of banners for as long as it lives.
    template <class Callbacks>
    void LoadBanner(Callbacks* callbacks, QSize size, const QString& placementName)
    {
        LoadBannerWhenReady(callbacks, callbacks, size, placementName);
    }

private:
    Task<> Start();
    void ListenToService();
    void OnInitialized();
    void OnVideoReady(const AdInfo& info);
    void OnVideoRewarded(const QString& placement, const AdInfo& info);
    void OnVideoShowFailed(const AdError& error, const AdInfo& info);
    Task<> OnVideoLoadFailed(AdError error);

    Task<RewardedAdPayload> PrepareVideo(std::function<void()> onAdLoading, CancellationToken token);
    Task<RewardedAdPayload> Load(std::function<void()> onAdLoading, CancellationToken token);
    Task<RewardedAdPayload> Show(RewardedAdCallbacks callbacks, CancellationToken token);
    Task<> LoadBannerWhenReady(QPointer<QObject> owner, IBannerCallbacks* callbacks, QSize size, QString placementName);

    AdvertService& _service = *AdvertService::Instance();
    bool _isReady = false;
    AdScreenName _screenName = AdScreenName::BudgetManagement;
    QString _adPlacement;
    CancellationSource _reload;
};

} // namespace kestrova
