/*
 * Loads scenes through Stage, letting overlapping requests for one scene share a task, and
 * announces a scene once its load has succeeded.
 */
#include "session/SceneService.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"

namespace kestrova {

Task<> SceneService::LoadSceneAsync(const QString& scene)
{
    auto& loads = Instance()->_loads;
    // Only a load still under way is shared; after it has ended, the same name loads again.
    if (const auto earlier = loads.find(scene); earlier != loads.end() && !earlier->second.IsDone())
        return earlier->second;
    return loads.insert_or_assign(scene, Instance()->Load(scene)).first->second;
}

Task<> SceneService::Load(QString scene)
{
    try {
        co_await Stage::Instance()->LoadScene(scene);
    } catch (const Error& error) {
        Log::Error("[SceneService] Scene({0}) loading is failed! {1}", scene, error);
        // Passing the error on also skips the announcement below.
        throw;
    }
    OnSceneLoaded.Raise(scene);
}

} // namespace kestrova
