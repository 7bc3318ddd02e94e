#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/SystemRecords.h"

namespace kestrova {

/// Keeps the maintenance notices that the server pushes, and replaces the running scene with the maintenance scene.
class MaintenanceSystem : public Service<MaintenanceSystem>
{
public:
    MaintenanceSystem();

    /// Nobody needs to await it.
    Task<> OpenScene(std::vector<Maintenance> maintenanceList);
    const std::vector<Maintenance>& MaintenanceList() const { return _maintenanceList; }

private:
    std::vector<Maintenance> _maintenanceList;
};

} // namespace kestrova
