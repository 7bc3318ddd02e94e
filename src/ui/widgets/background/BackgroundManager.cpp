/*
 * Keeps a single background and passes the wanted look on to its controller. A second object
 * destroys itself in OnCreate() before it can replace the instance, and PanelService's event
 * chooses between the legend and the default look.
 */
#include "ui/widgets/background/BackgroundManager.h"

#include "engine/scene/Stage.h"
#include "foundation/views/Factory.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void BackgroundManager::OnCreate()
{
    if (!kestrova::IsDoomed(_instance)) {
        Destroy();
        return;
    }
    _instance = this;
    MyObject::OnCreate();
}

void BackgroundManager::Registration()
{
    MyObject::Registration();
    PanelService::BackgroundRequested.Subscribe(this, &BackgroundManager::ShowLegendLook);
}

void BackgroundManager::ShowLegendLook(bool legend)
{
    ChangeBackgroundColor(legend ? BackgroundType::Legend : BackgroundType::Default);
}

void AddBackground()
{
    Factory::GetObject<BackgroundManager>(Stage::Instance()->LayerItem(Layer::Background));
}

} // namespace kestrova
