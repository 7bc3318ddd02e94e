#pragma once

#include "engine/controls/Label.h"
#include "net/MyObject.h"

namespace kestrova {

/// A footballer's name that stands still, or the caption of an empty slot.
class ScrollingText : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtName)
    FIELD(Label, txtFormation)

public:
    void UpdateData(const QString& name);
    /// `positionType` is the name of a PositionType.
    void OnEmptyViewPlayer(const QString& positionType);
    void ClearTexts() { txtName->SetText({}); }
};

} // namespace kestrova
