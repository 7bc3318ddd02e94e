#pragma once

#include "core/Service.h"

#include <QLocale>

namespace kestrova {

/// What does not change while the client runs. A figure that the system does not report is 0.
struct DeviceFacts
{
    /// "n/a" where the system has none.
    QString uniqueIdentifier;
    QString model;
    QString platformName;
    QString operatingSystem;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    bool canVibrate = false;
    /// "Unknown", "Handheld", "Console" or "Desktop".
    QString deviceType = "Desktop";
};

struct Battery
{
    bool isCharging = false;
    bool isFull = false;
    /// From 0 to 1, or -1 where it is not reported.
    float level = -1;
};

/// The machine that the client runs on.
class Device : public Service<Device>
{
public:
    virtual DeviceFacts Facts() const = 0;
    virtual Battery BatteryState() const = 0;
    virtual QLocale::Language SystemLanguage() const = 0;
    /// The script that the system's language names; `AnyScript` where it names none (plain Chinese, for one).
    virtual QLocale::Script SystemScript() const = 0;
};

} // namespace kestrova
