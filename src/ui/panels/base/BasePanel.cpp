#include "ui/panels/base/BasePanel.h"

#include "analytics/outlets/ServiceOutlets.h"
#include "engine/scene/Templates.h"

namespace kestrova {

void BasePanel::componentComplete()
{
    MyUI::componentComplete();
    SetHasHeader(dynamic_cast<IHeaderHolderBase*>(this) != nullptr);
}

void BasePanel::Initialize()
{
    MyUI::Initialize();
    // A panel that is embedded in another template has no name yet, and the reports need one.
    if (objectName().isEmpty())
        setObjectName(Templates::ShortName(*metaObject()).section("_QML", 0, 0).remove("Template"));
    _activePanels.append(this);
    PanelInitialized.Raise(this);
}

void BasePanel::OnShown()
{
    MyUI::OnShown();
    if (ClosesOtherPanels())
        DestroyOtherPanels();
    PanelActivated.Raise(this);
    Report("PanelOpened");
}

void BasePanel::OnHidden()
{
    MyUI::OnHidden();
    PanelDeActivated.Raise(this);
    Report("PanelClosed");
}

void BasePanel::OnDestroy()
{
    MyUI::OnDestroy();
    _activePanels.removeIf([this](const BasePanel* panel) { return !panel || panel == this; });
    PanelDestoryed.Raise(this);
    // The reports count a panel's hiding and its end as two closings.
    Report("PanelClosed");
}

void BasePanel::DestroyOtherPanels()
{
    for (BasePanel* panel : ActivePanels())
        if (panel && !panel->ClosesOtherPanels() && !isAncestorOf(panel))
            panel->Destroy();
}

void BasePanel::Report(const QString& event) const
{
    FirebaseObserver::SendEvent(event, {{"Name", objectName()}});
}

} // namespace kestrova
