#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/data/CommonPanelData.h"

namespace kestrova {

/// A title and a long explanation, such as the rules of an event.
class PanelInfoDetail : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, backButton)
    STATE(QString, title, Title, QString())
    /// Rich text.
    STATE(QString, description, Description, QString())

public:
    void Init(const PanelInfoDetailProvider::Data& info);

protected:
    void Registration() override;
};

} // namespace kestrova
