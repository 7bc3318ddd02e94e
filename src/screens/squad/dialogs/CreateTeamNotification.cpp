/*
 * Fills the inherited dialog with fixed texts and an icon, after the base has initialized, and
 * lets it close by itself.
 */
#include "screens/squad/dialogs/CreateTeamNotification.h"

#include "foundation/language/Language.h"

namespace kestrova {

void CreateTeamNotification::Initialize()
{
    DialogOkay::Initialize();
    SetAutoClose(true);
    SetIcon("lock_clock");
    SetTitle(Language::GetValue("TXT_CREATE_TEAM_SAVING_OFF_TITLE"));
    SetDescription(Language::GetValue("TXT_CREATE_TEAM_SAVING_OFF_TEXT"));
}

} // namespace kestrova
