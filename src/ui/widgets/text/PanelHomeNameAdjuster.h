#pragma once

#include "engine/controls/Label.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Keeps an icon right behind the last letter of a left-aligned label.
class PanelHomeNameAdjuster : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, label)
    FIELD(QQuickItem, icon)

protected:
    void OnCreate() override;
    void OnShown() override { Adjust(); }

private:
    void Adjust();
};

} // namespace kestrova
