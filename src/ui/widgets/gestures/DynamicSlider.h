#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// Brings the sheet inside it in from below, and takes it out again. It moves itself, so it has a size but no anchors.
class DynamicSlider : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The sheet, which stands on the bottom edge.
    FIELD(QQuickItem, objectToMove)

public:
    /// Completes when the sheet is out of sight.
    Task<> ClosePanel() { return SlideTo(objectToMove->height()); }

protected:
    void OnCreate() override { setY(EntryDepth); }
    void OnStart() override { SlideTo(0); }

private:
    static constexpr double EntryDepth = 1000;

    Task<> SlideTo(double depth)
    {
        _slide.Kill();
        _slide = Tween::MoveY(this, depth, 300ms);
        return _slide.GetTask();
    }

    Tween _slide;
};

} // namespace kestrova
