#pragma once

#include "protocol/Enumerations.h"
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
/// High from 4 GB of memory on.
QualityTypes GetQualityType();

/// All of the above, as SetUserSystemInfo reports them.
SystemInfoData GetSystemInfo();

} // namespace kestrova::DeviceHelper
