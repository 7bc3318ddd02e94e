#pragma once

#include "core/Task.h"
#include "platform/commerce/AdvertService.h"

namespace kestrova {

class TestAdvert;

/// A desktop has no advert service. A development build plays one, with a TestAdvert for its video.
class DesktopAdvertService : public AdvertService
{
public:
    bool IsAvailable() const override;
    void Initialize(const Setup& setup) override;
    QString AdvertisingId() const override;
    void OnApplicationPause(bool paused) override;

    void LoadRewardedVideo() override { Load(); }
    bool IsRewardedVideoAvailable() const override { return _isLoaded; }
    void ShowRewardedVideo(const QString& placement) override;
    void LoadBanner(QSize size, const QString& placement) override;
    void LaunchTestSuite() override;

private:
    Task<> Load();

    QString _userId;
    bool _isLoading = false;
    bool _isLoaded = false;
    QPointer<QObject> _showing;
};

} // namespace kestrova
