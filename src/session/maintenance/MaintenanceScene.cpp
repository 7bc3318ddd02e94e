/*
 * Sets up the maintenance scene: canvases first, then the dialog with the notices that
 * MaintenanceSystem holds, and last the opening of the curtain that hid the set-up.
 */
#include "session/maintenance/MaintenanceScene.h"

#include "session/curtain/TransitionPanelHandler.h"
#include "session/maintenance/MaintenanceSystem.h"
#include "ui/dialogs/info/DialogMaintenance.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void MaintenanceScene::OnCreate()
{
    AddCanvases();
    if (auto* dialog = PanelService::CreateDialog<DialogMaintenance>())
        dialog->SetEntries(MaintenanceSystem::Instance()->MaintenanceList());
    TransitionPanelHandler::Instance()->Deactivate();
}

} // namespace kestrova
