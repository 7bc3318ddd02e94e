#pragma once

#include "protocol/records/SystemRecords.h"

/// The device as the game server knows it.
namespace kestrova::DeviceHelper {

/// Identifies this installation. It is made once and kept until a sign-out removes it.
QString GetDeviceId();

SystemBatteryStatus GetBatteryStatusInfo();
QString GetDeviceModelInfo();
QString GetUniqueldentifierInfo();
/// In megabytes.
int GetGraphicsMemorySizeInfo();
QString GetOperatingSystemInfo();
int GetProcessorCountInfo();
/// In megahertz.
int GetProcessorFrequencyInfo();
bool GetDeviceSupportVibrationInfo();
/// In whole gigabytes.
int GetDeviceMemorySizeInfo();

/// All of the above, as SetUserSystemInfo reports them.
SystemInfoData GetSystemInfo();

} // namespace kestrova::DeviceHelper
