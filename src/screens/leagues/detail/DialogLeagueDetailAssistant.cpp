/*
 * Turns the three menu choices into events that carry the dialog itself and leaves acting on them
 * to the subscribers; the close button raises none.
 */
#include "screens/leagues/detail/DialogLeagueDetailAssistant.h"

#include "foundation/sound/SFXManager.h"

namespace kestrova {

void DialogLeagueDetailAssistant::Registration()
{
    Dialog::Registration();
    btnLeagueDetails->Clicked.Subscribe(this, [this] { Choose(BtnLeagueDetailsClicked); });
    btnSettings->Clicked.Subscribe(this, [this] { Choose(BtnSettingsClicked); });
    btnnSelectLeagueMembers->Clicked.Subscribe(this, [this] { Choose(BtnSelectLeagueMembersClicked); });
    btnCloseDialog->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        DeActivate();
    });
}

void DialogLeagueDetailAssistant::Choose(Event<DialogLeagueDetailAssistant*>& choice)
{
    SFXManager::ButtonClickSoundAction();
    // Raised before the dialog closes, so subscribers get it while it is still up.
    choice.Raise(this);
    if (AutoClose())
        DeActivate();
}

} // namespace kestrova
