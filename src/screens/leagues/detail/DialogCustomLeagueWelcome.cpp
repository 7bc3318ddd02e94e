/*
 * Fills a welcome dialog from a pushed popup and, when it is destroyed, lets the standings know if
 * they are open.
 */
#include "screens/leagues/detail/DialogCustomLeagueWelcome.h"

#include "foundation/sound/SFXManager.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/popups/PopupActions.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

void DialogCustomLeagueWelcome::Show(const DataPopUp& popup)
{
    TryShowPicture(imgLogo, popup.ImageUrl, Days(30));
    SetContent(popup);
    SetInfo();
}

void DialogCustomLeagueWelcome::OnStart()
{
    NoticeDialog::OnStart();
    // Both conditions must hold, so DialogJoinSponsor, which keeps the template's look, never gets
    // the plain button.
    SetPlainFirstButton(!KeepsTemplateLook() && !HasSecondButton());
}

void DialogCustomLeagueWelcome::PanelClosed()
{
    SFXManager::ButtonClickSoundAction();
    MarkAnnouncementAsShown(ID());
    DeActivate();
}

void DialogCustomLeagueWelcome::OnDestroy()
{
    NoticeDialog::OnDestroy();
    SFXManager::ButtonClickSoundAction();
    // The league search shows this welcome with no standings open, so the lookup may find none.
    if (PanelLeagueDetail* standings = StandalonePanelService::TryGetPanel<PanelLeagueDetail>())
        standings->OnClosePasswordLeague();
}

} // namespace kestrova
