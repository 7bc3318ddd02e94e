#pragma once

#include "core/Property.h"
#include "screens/popups/partners/PartnerDialog.h"

namespace kestrova {

/// A partner's offer. However it goes, it reports its announcement as shown.
class DialogLegendPartnerShip : public PartnerDialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgLogo)
    FIELD(Button, btnCloseArea)

public:
    PROPERTY(Guid, ID)

public:
    void SetData(const DataCustomPopupPartnerShip& popup);

protected:
    void Registration() override;
    void OnHidden() override;

private:
    Task<> OnOk();
};

} // namespace kestrova
