/*
 * Turns a maintenance announcement into a scene change.
 */
#include "session/maintenance/MaintenanceSystem.h"

#include "session/GameManager.h"
#include "session/SceneService.h"

namespace kestrova {

MaintenanceSystem::MaintenanceSystem()
{
    GameManager::MaintenanceAnnounced.Subscribe(this, &MaintenanceSystem::OpenScene);
}

Task<> MaintenanceSystem::OpenScene(std::vector<Maintenance> maintenanceList)
{
    // Stored before the load begins, because the new scene reads the list as it is created.
    _maintenanceList = std::move(maintenanceList);
    return SceneService::LoadSceneAsync(SceneDatabase::MaintenanceScene);
}

} // namespace kestrova
