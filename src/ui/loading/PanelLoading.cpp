/*
 * Keeps one shared overlay and ties it to ServerManager: loading or a lost connection shows it,
 * while finished loading or a new connection hides it through DeActivate(), which lockLoading can
 * block.
 */
#include "ui/loading/PanelLoading.h"

#include "engine/scene/Items.h"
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
    // A later overlay skips this block, so _instance stays as it is.
    if (kestrova::IsDoomed(_instance)) {
        _instance = this;
        DeActivate();
    }
    ServerManager::LoadingStateChanged.Subscribe(this, [this](bool loading) { loading ? Activate() : DeActivate(); });
    ServerManager::Connected.Subscribe(this, &PanelLoading::DeActivate);
    ServerManager::Disconnected.Subscribe(this, &PanelLoading::Activate);
}

void PanelLoading::OnShown()
{
    MyUI::OnShown();
    BringToFront(this);
}

void PanelLoading::OnHidden()
{
    MyUI::OnHidden();
    SetDescription({});
}

} // namespace kestrova
