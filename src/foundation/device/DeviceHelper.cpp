/*
 * Collects facts about the device from the Device service and turns some of them into the classes
 * and units the server expects. GetSystemInfo gathers the single getters into one record, while
 * GetDeviceId keeps its result in LocalPrefs.
 */
#include "foundation/device/DeviceHelper.h"

#include "core/Guid.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/Device.h"

namespace kestrova::DeviceHelper {

QString GetDeviceId()
{
    QString id = LocalPrefs::GetString(PlayerPrefConstants::UDID);
    if (!id.isEmpty())
        return id;
    id = GetUniqueldentifierInfo();
    // Platforms without a usable identifier report nothing or "n/a"; a new Guid then takes its
    // place.
    if (id.isEmpty() || id == "n/a")
        id = Guid::NewGuid().ToString();
    // Storing the result makes later calls return the same id, which matters most for a random
    // one.
    LocalPrefs::Set(PlayerPrefConstants::UDID, id);
    return id;
}

SystemBatteryStatus GetBatteryStatusInfo()
{
    const Battery battery = Device::Instance()->BatteryState();
    // Charging is tested first, so a full battery that is still charging counts as Charging.
    if (battery.isCharging)
        return SystemBatteryStatus::Charging;
    if (battery.isFull || battery.level >= 0.9f)
        return SystemBatteryStatus::Full;
    if (battery.level >= 0.31f)
        return SystemBatteryStatus::Medium;
    if (battery.level >= 0.11f)
        return SystemBatteryStatus::Low;
    // NaN fails each comparison above and so ends up here, where it means no data. A level of 0.5
    // is Medium, 0.2 is Low and 0.05 is VeryLow.
    return std::isnan(battery.level) ? SystemBatteryStatus::NoData : SystemBatteryStatus::VeryLow;
}

QString GetDeviceModelInfo()
{
    return Device::Instance()->Facts().model;
}

QString GetUniqueldentifierInfo()
{
    return Device::Instance()->Facts().uniqueIdentifier;
}

int GetGraphicsMemorySizeInfo()
{
    return Device::Instance()->Facts().graphicsMemoryMegabytes;
}

QString GetOperatingSystemInfo()
{
    return Device::Instance()->Facts().operatingSystem;
}

int GetProcessorCountInfo()
{
    return Device::Instance()->Facts().processorCount;
}

int GetProcessorFrequencyInfo()
{
    return Device::Instance()->Facts().processorMegahertz;
}

bool GetDeviceSupportVibrationInfo()
{
    return Device::Instance()->Facts().canVibrate;
}

int GetDeviceMemorySizeInfo()
{
    // The division drops the remainder, so 3900 MB count as 3 GB and GetQualityType gives Low;
    // High needs at least 4096 MB.
    return Device::Instance()->Facts().memoryMegabytes / 1024;
}

QualityTypes GetQualityType()
{
    return GetDeviceMemorySizeInfo() >= 4 ? QualityTypes::High : QualityTypes::Low;
}

SystemInfoData GetSystemInfo()
{
    SystemInfoData info;
    info.batteryStatus = GetBatteryStatusInfo();
    info.deviceModel = GetDeviceModelInfo();
    // This is the platform's own identifier, which can differ from the stored one that GetDeviceId
    // returns.
    info.deviceUniqueldentifier = GetUniqueldentifierInfo();
    info.graphicsMemorySize = GetGraphicsMemorySizeInfo();
    info.operatingSystem = GetOperatingSystemInfo();
    info.processorCount = GetProcessorCountInfo();
    info.processorFrequency = GetProcessorFrequencyInfo();
    info.supportVibration = GetDeviceSupportVibrationInfo();
    info.memorySize = GetDeviceMemorySizeInfo();
    return info;
}

} // namespace kestrova::DeviceHelper
