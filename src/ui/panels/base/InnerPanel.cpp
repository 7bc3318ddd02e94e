#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

void InnerPanel::Initialize()
{
    BasePanel::Initialize();
    _dependentPanel = FindAbove<BasePanel>(this);
    if (_dependentPanel && DeactivateWithParent())
        _dependentPanel->DeActivated.Subscribe(this, &InnerPanel::DeActivate);
}

} // namespace kestrova
