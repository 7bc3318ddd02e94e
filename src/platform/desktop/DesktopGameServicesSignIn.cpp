/*
 * Signs in a local player: Authenticate waits a frame, takes the id from a file of the data folder
 * and reports the outcome as a status.
 */
#include "platform/desktop/DesktopGameServicesSignIn.h"

#include "core/Async.h"
#include "core/Build.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QFile>

namespace kestrova {

namespace {

QString LocalPlayerId()
{
    const QString file = DataFolder::File("game-services-player");
    // The file is written only when it is missing, so later runs read the same id.
    if (!Files::IsThere(file))
        Files::Replace(file, Guid::NewGuid().ToString().toUtf8());
    // An identity is a few dozen bytes.
    return QString::fromUtf8(Files::ReadStored(file, 1024));
}

} // namespace

Task<SignInStatus> DesktopGameServicesSignIn::Authenticate()
{
    co_await NextFrame();
    try {
        // Thrown to the handler below, so a release build and a failing file both end as
        // InternalError, with the player id left unchanged.
        if (!DevelopmentBuild)
            throw Error("The game services are unavailable.");
        _playerId = LocalPlayerId();
        co_return SignInStatus::Success;
    } catch (const Error& error) {
        Log::Warning("[GameServicesSignIn] {0}", error);
        co_return SignInStatus::InternalError;
    }
}

} // namespace kestrova
