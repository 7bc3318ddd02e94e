#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Puts equally wide items side by side in a horizontal ScrollView, and brings one after another to its middle.
class ScrollSnap : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ScrollView, scrollRect)
    /// Children of the scroll view.
    FIELD_LIST(QQuickItem, transforms)
    STATE(int, currentIndex, CurrentIndex, 0)

public:
    void MoveNext() { MoveTo(_currentIndex + 1); }
    void MovePrevious() { MoveTo(_currentIndex - 1); }
    void LoadTransforms(const QList<QQuickItem*>& items);

protected:
    void OnCreate() override { LoadTransforms(transforms); }
    void OnStart() override { MoveTo(_currentIndex); }

private:
    void MoveTo(int index);

    QList<QPointer<QQuickItem>> _items;
};

} // namespace kestrova
