/*
 * Turns the base dialog's two choices into page switches and adds a button that raises
 * BtnChangeTribuneClicked for the opener. The remaining changes are shown once at the start and
 * again at each change of UserTribune's count.
 */
#include "screens/fan_league/chooser/DialogHowToAndRulesFanLeague.h"

#include "foundation/sound/SFXManager.h"
#include "user/state/UserTribune.h"

namespace kestrova {

void DialogHowToAndRulesFanLeague::AfterInitialize()
{
    DialogHowToAndRules::AfterInitialize();
    ShowRemaining(UserTribune::Instance()->RemainingTribuneChangeRight());
}

void DialogHowToAndRulesFanLeague::Registration()
{
    DialogHowToAndRules::Registration();
    // Here the two choices turn the page instead of closing.
    btnHowToPlay->Clicked.Unsubscribe(this);
    // Must follow the base Registration, whose handlers it removes; earlier there would be nothing
    // to remove.
    btnRules->Clicked.Unsubscribe(this);
    btnHowToPlay->Clicked.Subscribe(this, [this] {
        SetPage(0);
        BtnHowToPlayClicked.Raise();
    });
    btnRules->Clicked.Subscribe(this, [this] {
        SetPage(1);
        BtnRulesClicked.Raise();
    });
    btnChangeTribune->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        // Listeners run before the dialog closes.
        BtnChangeTribuneClicked.Raise(this);
        if (AutoClose())
            DeActivate();
    });
    UserTribune::Instance()->RemainingTribuneChangeRightChanged.Subscribe(this,
                                                                          &DialogHowToAndRulesFanLeague::ShowRemaining);
}

void DialogHowToAndRulesFanLeague::ShowRemaining(int remaining)
{
    // A negative count is shown as 0.
    txtTribuneChangeRemaining->SetText(QString::number(std::max(remaining, 0)));
}

} // namespace kestrova
