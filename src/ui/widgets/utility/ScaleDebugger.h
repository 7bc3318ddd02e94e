#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// A debugging aid: logs who changes the scale of the item that it stands in.
class ScaleDebugger : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;

private:
    void Report() const;
};

} // namespace kestrova
