/*
 * Stands in for an advert network on a desktop: a load is a timed wait that sets a flag, and a
 * show spends that flag on a TestAdvert whose events are passed on as the service's own. A load
 * therefore has to complete before each show. Both outcomes reach the listeners through the events
 * of AdvertService, not through return values.
 */
#include "game/adverts/desktop/DesktopAdvertService.h"

#include "core/Async.h"
#include "core/Build.h"
#include "core/Guid.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/adverts/desktop/TestAdvert.h"

namespace kestrova {

namespace {

constexpr Seconds TestVideoLoadTime = 600ms;

AdInfo TestVideoInfo()
{
    return {.adNetwork = "development", .segmentName = "test", .adUnit = "rewarded_video"};
}

} // namespace

bool DesktopAdvertService::IsAvailable() const
{
    return DevelopmentBuild;
}

void DesktopAdvertService::Initialize(const Setup& setup)
{
    _userId = setup.userId;
    Initialized.Raise();
}

QString DesktopAdvertService::AdvertisingId() const
{
    return _userId.isEmpty() ? QString() : Guid::FromName("adverts/" + _userId).ToString();
}

void DesktopAdvertService::OnApplicationPause(bool)
{
    // The test video runs on frame time, which a pause stops by itself.
}

void DesktopAdvertService::ShowRewardedVideo(const QString& placement)
{
    // _showing is a QPointer, so it turns null by itself once the advert is destroyed, and the
    // next show needs no reset.
    if (!_isLoaded || _showing) {
        VideoShowFailed.Raise({1, "No video can be shown now."}, TestVideoInfo());
        return;
    }
    _isLoaded = false;
    auto* advert = Templates::Instance()->Create<TestAdvert>(Stage::Instance()->LayerItem(Layer::System));
    _showing = advert;
    // Finished comes at full length and Closed comes with the button, so a video closed early
    // raises VideoClosed without VideoRewarded.
    advert->Finished.Subscribe(this, [this, placement] { VideoRewarded.Raise(placement, TestVideoInfo()); });
    advert->Closed.Subscribe(this, [this] { VideoClosed.Raise(TestVideoInfo()); });
}

void DesktopAdvertService::LoadBanner(QSize, const QString&)
{
    BannerLoadFailed.Raise({2, "There is no banner to show."});
}

void DesktopAdvertService::LaunchTestSuite()
{
    // Nothing subscribes to this advert, so it grants no reward, but while it exists
    // ShowRewardedVideo fails.
    if (!_showing)
        _showing = Templates::Instance()->Create<TestAdvert>(Stage::Instance()->LayerItem(Layer::System));
}

Task<> DesktopAdvertService::Load()
{
    // The exchange sets the flag and tests its old value in one step: a second call within the 600
    // ms returns without a second VideoReady.
    if (std::exchange(_isLoading, true))
        co_return;
    co_await Delay(TestVideoLoadTime);
    _isLoading = false;
    _isLoaded = true;
    VideoReady.Raise(TestVideoInfo());
}

} // namespace kestrova
