/*
 * Holds one earned badge together with the controls that show it; SetData() fills both.
 */
#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One page of the dialog for earned badges.
class ViewDialogBadge : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtBadgeTitle)
    FIELD(Label, txtBadgeDescription)
    FIELD(Picture, imgBadgeSprite)
    FIELD(Button, btnContinue)
    /// A BadgeColor.
    STATE(int, badgeColor, BadgeColorIndex, 0)

public:
    // Static, so one subscription hears the button of every page. It does not say which badge was
    // shown.
    static inline Event<> BtnContinueClicked;

    // A reference to the stored record, which the next SetData() overwrites.
    const ReceiveDataDialogBadge& Data() const { return _data; }
    void SetData(const ReceiveDataDialogBadge& badge);

protected:
    void Registration() override;

private:
    ReceiveDataDialogBadge _data;
};

} // namespace kestrova
