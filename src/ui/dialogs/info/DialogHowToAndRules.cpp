#include "ui/dialogs/info/DialogHowToAndRules.h"

namespace kestrova {

void DialogHowToAndRules::Initialize()
{
    Dialog::Initialize();
    SetAutoClose(true);
}

void DialogHowToAndRules::Registration()
{
    Dialog::Registration();
    Require(btnHowToPlay, "btnHowToPlay").Clicked.Subscribe(this, [this] { BtnHowToPlayClicked.Raise(); });
    Require(btnRules, "btnRules").Clicked.Subscribe(this, [this] { BtnRulesClicked.Raise(); });
    for (Button* button : {btnHowToPlay, btnRules, btnClose})
        Require(button, "btnClose").Clicked.Subscribe(this, &DialogHowToAndRules::DeActivate);
}

} // namespace kestrova
