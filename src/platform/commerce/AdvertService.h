#pragma once

#include "core/Event.h"
#include "core/Service.h"

#include <QSize>

namespace kestrova {

struct AdInfo
{
    QString adNetwork{};
    QString segmentName{};
    QString adUnit{};
    std::optional<double> revenue{};

    QString ToString() const { return Format("{0} {1} {2} {3}", adNetwork, segmentName, adUnit, revenue); }
};

struct AdError
{
    int code = 0;
    QString description{};

    QString ToString() const { return Format("{0} : {1}", code, description); }
};

/// The outside service that supplies adverts. It loads a rewarded video only when asked, and answers by its events.
class AdvertService : public Service<AdvertService>
{
public:
    struct Setup
    {
        QString appKey;
        QString userId;
        bool isTestSuite = false;
    };

    /// Where it is false, nothing else may be called.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize(const Setup& setup) = 0;
    virtual QString AdvertisingId() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const QString& placement) = 0;
    /// For the top of the screen.
    virtual void LoadBanner(QSize size, const QString& placement) = 0;
    /// Lets a tester check that adverts show. Nothing of it is reported or rewarded.
    virtual void LaunchTestSuite() = 0;

    Event<> Initialized;
    Event<AdInfo> VideoReady;
    Event<AdError> VideoLoadFailed;
    /// With the placement. It may come before or after VideoClosed.
    Event<QString, AdInfo> VideoRewarded;
    Event<AdError, AdInfo> VideoShowFailed;
    Event<AdInfo> VideoClosed;
    Event<AdInfo> BannerLoaded;
    Event<AdError> BannerLoadFailed;
};

} // namespace kestrova
