#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// What is left while the server is down for maintenance: its notice, over a closed stadium.
class MaintenanceScene : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

} // namespace kestrova
