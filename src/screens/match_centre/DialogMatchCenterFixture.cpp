/*
 * Opens the dialog that explains the fixtures and closes it again when its one button is clicked;
 * that click is wired after the base dialog's own registration.
 */
#include "screens/match_centre/DialogMatchCenterFixture.h"

#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

DialogMatchCenterFixture& DialogMatchCenterFixture::Show()
{
    return Require(PanelService::CreateDialog<DialogMatchCenterFixture>(), "The fixtures' help");
}

void DialogMatchCenterFixture::Registration()
{
    Dialog::Registration();
    btnClose->Clicked.Subscribe(this, &DialogMatchCenterFixture::OnBtnClose);
}

void DialogMatchCenterFixture::OnBtnClose()
{
    DeActivate();
}

} // namespace kestrova
