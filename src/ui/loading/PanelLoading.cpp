#include "ui/loading/PanelLoading.h"

#include "net/ServerManager.h"

namespace kestrova {

void PanelLoading::DeActivate()
{
    if (!lockLoading)
        MyUI::DeActivate();
}

void PanelLoading::Initialize()
{
    MyUI::Initialize();
    FillParent();
    DeActivate();
    ServerManager::LoadingStateChanged.Subscribe(this, [this](bool loading) { loading ? Activate() : DeActivate(); });
    ServerManager::Connected.Subscribe(this, &PanelLoading::DeActivate);
    ServerManager::Disconnected.Subscribe(this, &PanelLoading::Activate);
}

void PanelLoading::OnHidden()
{
    MyUI::OnHidden();
    SetDescription({});
}

} // namespace kestrova
