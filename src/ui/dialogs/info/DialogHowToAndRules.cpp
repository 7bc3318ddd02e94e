/*
 * Turns a choice into an event for the opener and then closes the dialog; a template part supplies
 * the buttons.
 */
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
    btnHowToPlay->Clicked.Subscribe(this, [this] { BtnHowToPlayClicked.Raise(); });
    btnRules->Clicked.Subscribe(this, [this] { BtnRulesClicked.Raise(); });
    // The close button raises no event of its own.
    for (Button* button : {btnHowToPlay, btnRules, btnClose})
        button->Clicked.Subscribe(this, &DialogHowToAndRules::DeActivate);
}

void HowToAndRulesParts::HandTo(Dialog& dialog)
{
    // This has to come before Registration, which subscribes to all three buttons.
    auto& chooser = As<DialogHowToAndRules>(dialog);
    chooser.btnHowToPlay = howToPlay;
    chooser.btnRules = rules;
    chooser.btnClose = close;
}

} // namespace kestrova
