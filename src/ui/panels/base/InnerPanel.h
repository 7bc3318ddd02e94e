#pragma once

#include "ui/panels/base/BasePanel.h"

namespace kestrova {

/// A panel inside another one. PanelService::CreatePanel() puts it into the current full screen.
class InnerPanel : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT
    /// The panel fills the one around it with an opaque ground: what it covers there is not drawn while it shows.
    SETTING(bool, coversHost, false)

public:
    /// The panel in which this one was created, or null.
    BasePanel* DependentPanel() const { return _dependentPanel; }
    void SetDependentPanel(BasePanel* panel) { _dependentPanel = panel; }

    /// Whether this panel closes when the one around it is hidden.
    virtual bool DeactivateWithParent() const { return false; }

protected:
    void Initialize() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void CoverHost(bool covered);

    QPointer<BasePanel> _dependentPanel;
    QList<QPointer<QQuickItem>> _covered;
};

} // namespace kestrova
