#pragma once

#include "protocol/records/StoreRecords.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

/// Explains products line by line, or confirms their purchase. Its "yes" is the button that leads on to the squad.
class DialogStandardInfo : public DialogYesNo
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, linesParent)
    STATE(QString, infoText, InfoText, QString())
    STATE(bool, hasInfoLine, HasInfoLine, false)
    STATE(bool, offersUse, OffersUse, false)

public:
    /// A filled dialog that closes by itself.
    template <class Popup>
    static DialogStandardInfo& Show(const Popup& popup)
    {
        DialogStandardInfo& dialog =
            Require(PanelService::CreateDialog<DialogStandardInfo>(DialogYesNoType::Store), "The dialog");
        dialog.SetAutoClose(true);
        dialog.Init(popup, true);
        return dialog;
    }

    /// `info` allows the rule above the closing text.
    void Init(const DataStoreInfoPopup& data, bool info);
    void Init(const DataCustomPopupPartnerShip& data, bool info);
    void ConvertToSuccessPopup();

protected:
    void Initialize() override;
};

} // namespace kestrova
