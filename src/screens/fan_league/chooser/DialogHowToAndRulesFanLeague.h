#pragma once

#include "engine/controls/Label.h"
#include "ui/dialogs/info/DialogHowToAndRules.h"

namespace kestrova {

/// How the fan league is played and its rules, on two pages, with the number of tribune changes left and a way back
/// to the club chooser. The server decides whether a change is allowed.
class DialogHowToAndRulesFanLeague : public DialogHowToAndRules
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnChangeTribune)
    FIELD(Label, txtTribuneChangeRemaining)
    // 0: how to play, 1: the rules.
    STATE(int, page, Page, 0)

public:
    Event<DialogHowToAndRulesFanLeague*> BtnChangeTribuneClicked;

protected:
    void AfterInitialize() override;
    void Registration() override;

private:
    void ShowRemaining(int remaining);
};

} // namespace kestrova
