#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

/// Where the device's internet connection is, from the geolocation service and kept in LocalPrefs. A question never
/// fails and waits 5 s at most: without an answer it gives the last value known, or its placeholder.
namespace kestrova::RegionHelper {

inline constexpr auto UNKNOWN_REGION = "UNKNOWN";
inline constexpr auto UNKNOWN_CITY = "UNKNOWN";
inline constexpr auto UNKNOWN_IP = "0.0.0.0";

/// The country's code.
Task<QString> GetRegion(CancellationToken token = {});
/// The same, but always asks the service, which refreshes the other two as well.
Task<QString> GetRegionAndUpdate(CancellationToken token = {});
Task<QString> GetPublicIp(CancellationToken token = {});
Task<QString> GetCity(CancellationToken token = {});

} // namespace kestrova::RegionHelper
