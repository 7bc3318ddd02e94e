#pragma once

#include "net/MyObject.h"

namespace kestrova {

/// The base of every panel, dialog, view, button and canvas.
class MyUI : public MyObject
{
    Q_OBJECT
    QML_ELEMENT

protected:
    /// Keeps this object as large as its parent.
    void FillParent();
};

} // namespace kestrova
