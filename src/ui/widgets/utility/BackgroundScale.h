#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Keeps its proportions while it takes the size of `refImage` along the axis on which they differ more.
class BackgroundScale : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, refImage)
    /// Taken off both the width and the height.
    SETTING(double, removeValue, 0)

public:
    /// Sizes it and centres it in its parent.
    void Adjust();

protected:
    void OnStart() override { Adjust(); }
};

} // namespace kestrova
