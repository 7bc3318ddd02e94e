#pragma once

#include "engine/controls/Controls.h"
#include "engine/scene/Items.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// What a daily question is about, with the way to the competition's conditions and to the question itself.
class IntroPanel : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, _btnClose)
    FIELD(Button, btnCompetitionConditions)
    FIELD(Button, btnNowSeeQuestion)
    /// There is no question to go in to: the introduction says so and offers only its close button.
    STATE(bool, empty, Empty, false)

protected:
    void Registration() override;
    virtual void CloseScreen() = 0;
    /// Shows the question in place of this introduction.
    virtual void SeeQuestion() = 0;
};

} // namespace kestrova
