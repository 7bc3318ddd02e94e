#pragma once

#include "platform/Device.h"
#include "platform/UrlOpener.h"

#include <QUrl>

// Add these after AddDesktopPlatform.
namespace kestrova {

/// Notes the addresses instead of opening them.
class FakeUrlOpener : public UrlOpener
{
public:
    QStringList opened;

private:
    bool Launch(const QUrl& url) override
    {
        opened.append(url.toString());
        return true;
    }
};

/// A Turkish phone, until the test says otherwise.
class FakeDevice : public Device
{
public:
    DeviceFacts Facts() const override { return facts; }
    Battery BatteryState() const override { return battery; }
    QLocale::Language SystemLanguage() const override { return language; }

    DeviceFacts facts{.uniqueIdentifier = "n/a",
                      .model = "Test phone",
                      .platformName = "Linux",
                      .operatingSystem = "Test system 1.0",
                      .processorCount = 8,
                      .processorMegahertz = 2000,
                      .memoryMegabytes = 4096};
    Battery battery{.level = 0.5f};
    QLocale::Language language = QLocale::Turkish;
};

} // namespace kestrova
