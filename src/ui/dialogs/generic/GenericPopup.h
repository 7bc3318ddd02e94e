#pragma once

#include "ui/dialogs/generic/ContainerPopup.h"

namespace kestrova {

/// A small popup made of stacked blocks.
class GenericPopup : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, containerParent)

public:
    /// Shows these blocks in place of the earlier ones.
    void Setup(const std::vector<ContainerData>& blocks);
    void ClosePopup();
    /// Fills the popup with one block of each kind, to try its look.
    void Testing();
};

} // namespace kestrova
