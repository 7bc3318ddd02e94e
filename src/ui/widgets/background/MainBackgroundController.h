#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

enum class BackgroundType
{
    Default,
    Legend,
    FreeKickBlue
};

/// Which look the background has. The free-kick look lies over the others, which stay as they are.
class MainBackgroundController : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, legend, Legend, false)
    STATE(bool, freeKickBlue, FreeKickBlue, false)

public:
    void SetBackgroundData(BackgroundType type)
    {
        SetFreeKickBlue(type == BackgroundType::FreeKickBlue);
        if (!_freeKickBlue)
            SetLegend(type == BackgroundType::Legend);
    }
};

} // namespace kestrova
