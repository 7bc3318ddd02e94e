#pragma once

#include "screens/debug/DebugOptionRow.h"

namespace kestrova {

/// The debug options page. It lies over everything and outlasts the scenes.
class DebugPage : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnCloseDebug)
    FIELD(QQuickItem, sections)

public:
    void AddCategory(const DebugCategory& category);

protected:
    void OnCreate() override;

private:
    void OnOptionUsed(bool closesPage);

    QList<DebugOptionRow*> _rows;
};

} // namespace kestrova
