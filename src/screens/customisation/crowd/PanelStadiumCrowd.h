#pragma once

#include "screens/customisation/crowd/GrandstandCreator.h"
#include "screens/customisation/crowd/SentimentHandler.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// A stand with its crowd, drawn flat: the front row cheers at a goal and despairs at a miss.
class PanelStadiumCrowd : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(GrandstandCreator, stand)
    FIELD(SentimentHandler, frontRow)
    FIELD(Button, btnGoal)
    FIELD(Button, btnMiss)
    FIELD(Button, btnBack)

public:
    bool NavbarEnabled() const override { return false; }

protected:
    void Registration() override;
};

} // namespace kestrova
