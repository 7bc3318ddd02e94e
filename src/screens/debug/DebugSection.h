#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The card of one category on the debug options page.
class DebugSection : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, rows)
    STATE(QString, title, Title, QString())

public:
    QQuickItem* Rows() const { return rows; }
};

} // namespace kestrova
