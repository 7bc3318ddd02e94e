#pragma once

#include "engine/controls/Controls.h"
#include "foundation/formatting/PositionType.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The top of the footballer list: the way back, the position being filled and the name search.
class NavbarTopPlayerSelection : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)
    FIELD(InputField, ifSearch)
    STATE(QString, positionTitle, PositionTitle, {})

public:
    void ShowPosition(PositionType position);

protected:
    void Registration() override;

private:
    void OnSearchEnded(const QString& text);
};

} // namespace kestrova
