/*
 * Finds the panel around it at initialization, closes with it on request, and can stop the drawing
 * of siblings it covers. CoverHost() remembers those in _covered, so that hiding or destroying the
 * panel brings them back.
 */
#include "ui/panels/base/InnerPanel.h"

#include "engine/scene/Items.h"

namespace kestrova {

void InnerPanel::Initialize()
{
    BasePanel::Initialize();
    _dependentPanel = FindAbove<BasePanel>(this);
    if (_dependentPanel && DeactivateWithParent())
        _dependentPanel->DeActivated.Subscribe(this, &InnerPanel::DeActivate);
}

void InnerPanel::OnShown()
{
    BasePanel::OnShown();
    CoverHost(coversHost);
}

void InnerPanel::OnHidden()
{
    CoverHost(false);
    BasePanel::OnHidden();
}

void InnerPanel::OnDestroy()
{
    CoverHost(false);
    BasePanel::OnDestroy();
}

void InnerPanel::CoverHost(bool covered)
{
    // Emptying the list here leaves a second call nothing to restore, as when OnDestroy() follows
    // OnHidden(). Siblings destroyed meanwhile have become null.
    for (QQuickItem* item : std::exchange(_covered, {}))
        if (item)
            SetDrawn(item, true);
    QQuickItem* host = parentItem();
    if (!covered || !host)
        return;
    // What stands below this panel among the host's children, which draw in this order.
    for (QQuickItem* sibling : host->childItems()) {
        if (sibling == this)
            break;
        if (sibling->z() > z())
            continue;
        SetDrawn(sibling, false);
        _covered.append(sibling);
    }
}

} // namespace kestrova
