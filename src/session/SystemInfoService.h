#pragma once

#include "foundation/device/DeviceHelper.h"
#include "net/ServerManager.h"

namespace kestrova::SystemInfoService {

/// Describes the device to the server, which does not answer.
inline void SendSystemInfo()
{
    ServerManager::Instance()->Send<Opcodes::SetUserSystemInfo>(DeviceHelper::GetSystemInfo(), {.showLoading = false});
}

} // namespace kestrova::SystemInfoService
