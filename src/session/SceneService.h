#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"

#include <map>

namespace kestrova {

/// The client's scenes, by the names of their templates.
namespace SceneDatabase {
inline constexpr auto PermissionScene = "PermissionScene";
/// The game scene, which holds the session from the first connect to the end.
inline constexpr auto SplashScene = "SplashScene";
inline constexpr auto MaintenanceScene = "MaintenanceScene";
} // namespace SceneDatabase

/// Replaces the running scene with another. Requests for one scene that overlap share one load.
class SceneService : public Service<SceneService>
{
public:
    /// Fails, and leaves the running scene alone, if there is no such scene.
    static Task<> LoadSceneAsync(const QString& scene);

    Event<QString> OnSceneLoaded;

private:
    Task<> Load(QString scene);

    std::map<QString, Task<>> _loads;
};

} // namespace kestrova
