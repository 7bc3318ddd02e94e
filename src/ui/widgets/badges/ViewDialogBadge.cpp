/*
 * Fills a badge page from its record and reports its continue button. The record supplies the
 * picture's address, and its id selects the texts and the colour.
 */
#include "ui/widgets/badges/ViewDialogBadge.h"

#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "ui/widgets/badges/BadgeType.h"

namespace kestrova {

void ViewDialogBadge::SetData(const ReceiveDataDialogBadge& badge)
{
    _data = badge;
    const int id = badge.BadgeId;
    ShowRemotePicture(imgBadgeSprite, badge.Url, Days(90));
    txtBadgeTitle->SetTextKey(Format("TXT_DIALOG_EARNED_BADGE_SUB_TITLE_{0}", id));
    // The description is given the id and the badge's own translated name; for id 3 that name
    // comes from TXT_BADGE_3.
    txtBadgeDescription->SetText(Language::GetValue(Format("TXT_DIALOG_EARNED_BADGE_DESCRIPTION_{0}", id), id,
                                                    Language::GetValue(Format("TXT_BADGE_{0}", id))));
    SetBadgeColorIndex(int(ColorOf(BadgeType(id))));
}

void ViewDialogBadge::Registration()
{
    BaseView::Registration();
    btnContinue->Clicked.Subscribe(this, [] { BtnContinueClicked.Raise(); });
}

} // namespace kestrova
