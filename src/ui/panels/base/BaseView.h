#pragma once

#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The base of list rows, cards and other widgets. Closing one destroys it.
class BaseView : public MyUI
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<BaseView*> ViewInitialized;

    void DeActivate() override { Destroy(); }

protected:
    void Initialize() override;
};

} // namespace kestrova
