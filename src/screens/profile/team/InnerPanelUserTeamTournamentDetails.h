#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/profile/ProfileSection.h"

namespace kestrova {

/// Another user's record in the one-on-one tournament: matches, badge points and the share of wins.
class InnerPanelUserTeamTournamentDetails : public ProfileSection
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTotalPoint)
    FIELD(Label, txtTotalBadgePoint)
    FIELD(Label, txtWinRate)

public:
    void SetData(const DataTournamentMatchesDetailsOfUser& data);
    /// The percentage of wins with at most two decimals, halves to the even neighbour, as "%33,33".
    static QString WinRate(const DataTournamentMatchesDetailsOfUser& data);

protected:
    void Registration() override;
    void AfterInitialize() override;
};

} // namespace kestrova
