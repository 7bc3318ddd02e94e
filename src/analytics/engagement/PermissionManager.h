#pragma once

#include "core/Log.h"
#include "foundation/storage/LocalPrefs.h"

/// Stores the outcome of a request for the notification permission, for a platform that reports it by callback.
namespace kestrova::PermissionManager {

inline void PermissionCallbacks_PermissionGranted(const QString& permissionName)
{
    Log::Info("{0} PermissionCallbacks_PermissionGranted", permissionName);
    LocalPrefs::Set(PlayerPrefConstants::NOTIFICATION_PERMISSIONS, 1);
}

inline void PermissionCallbacks_PermissionDenied(const QString& permissionName)
{
    Log::Info("{0} PermissionCallbacks_PermissionDenied", permissionName);
    LocalPrefs::Set(PlayerPrefConstants::NOTIFICATION_PERMISSIONS, 2);
}

inline void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const QString& permissionName)
{
    Log::Info("{0} PermissionDeniedAndDontAskAgain", permissionName);
    LocalPrefs::Set(PlayerPrefConstants::NOTIFICATION_PERMISSIONS, 0);
}

} // namespace kestrova::PermissionManager
