#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The store without a catalogue, or in a country where it is not offered.
class ViewStoreEmpty : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)
    FIELD(QQuickItem, disallowedContent)

protected:
    void OnShown() override;
};

} // namespace kestrova
