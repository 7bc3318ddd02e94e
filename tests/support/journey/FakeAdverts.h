/*
 * Stands in for the advert service with answers that the test sets and a record of the rewarded
 * videos that were loaded and shown.
 */
#pragma once

#include "platform/commerce/AdvertService.h"

namespace kestrova {

/// An advert service that only counts its calls; the test raises its events.
class FakeAdverts : public AdvertService
{
public:
    bool IsAvailable() const override { return available; }
    void Initialize(const Setup&) override {}
    QString AdvertisingId() const override { return "advertising-id"; }
    void OnApplicationPause(bool) override {}
    void LoadRewardedVideo() override { ++loads; }
    // Loading does not change this answer; a test sets the flag itself when a video is to count as
    // ready.
    bool IsRewardedVideoAvailable() const override { return loaded; }
    void ShowRewardedVideo(const QString& placement) override { shown.append(placement); }
    void LoadBanner(QSize, const QString&) override {}
    void LaunchTestSuite() override {}

    bool available = true;
    bool loaded = false;
    int loads = 0;
    QStringList shown;
};

} // namespace kestrova
