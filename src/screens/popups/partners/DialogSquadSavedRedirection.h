#pragma once

#include "protocol/records/LeagueRecords.h"
#include "screens/popups/partners/PartnerDialog.h"

namespace kestrova {

/// After a save, leads on to a league or another screen. Either of its buttons hands the save's popups back.
class DialogSquadSavedRedirection : public PartnerDialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, canvasGroup)

public:
    /// The popup fades in once its pictures have been tried.
    Task<> SetData(DataCustomPopupPartnerShip popup);

    /// The league to offer, if there is one.
    std::optional<ReceiveDataJoinLeagueView> leagueInfo;

protected:
    void Registration() override;

private:
    void OnOk();
    void OnClose();
};

} // namespace kestrova
