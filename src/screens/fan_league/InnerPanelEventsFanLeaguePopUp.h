#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/TribuneRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The player's own standing in the fan league, at the foot of its screen. The server sends it unasked; it keeps the
/// number of tribune changes left up to date, and steps aside while the club chooser is open.
class InnerPanelEventsFanLeaguePopUp : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgTeamLogo)
    FIELD(Label, txtUsername)
    FIELD(Label, txtUserPoint)
    FIELD(Label, txtFanLeaguePlacement)

public:
    /// The fan count of the player's tribune, shown as the place while the server has not ranked the player.
    void SetCurrentRankingOfNewUser(int count) { _currentRankingOfNewUser = count; }
    const std::optional<DataTribuneSelfData>& Data() const { return _data; }
    void SetData(const DataTribuneSelfData& data);
    /// The standing that the server sends unasked. The screen hands it over, as this panel sleeps while hidden.
    void OnStanding(const std::optional<DataTribuneSelfData>& data, std::optional<std::uint8_t> error);

protected:
    void Registration() override;

private:
    int _currentRankingOfNewUser = 0;
    std::optional<DataTribuneSelfData> _data;
};

} // namespace kestrova
