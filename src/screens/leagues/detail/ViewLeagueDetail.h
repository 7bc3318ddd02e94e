#pragma once

#include "protocol/records/LeagueRecords.h"
#include "screens/rankings/rows/ViewUserRankingDetail.h"

namespace kestrova {

class PanelLeagueDetail;

/// A member's row in a league's standings: place, emblem, team name and points. A tap opens the member's team, for
/// members of the league only; in the owner's selection mode a tick marks the member for removal.
class ViewLeagueDetail : public ViewUserRankingDetail
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Toggle, toggleSelect)
    /// While the owner chooses members to remove.
    STATE(bool, selecting, Selecting, false)

public:
    const ReceiveDataLeagueDetailView& Data() const { return _league; }
    /// Draws the member; the standings keep whether it is ticked.
    void SetData(const ReceiveDataLeagueDetailView& member, PanelLeagueDetail& standings);
    bool ToggleState() const { return Selecting() && toggleSelect->isVisible(); }
    void SetToggleState(bool shown) { toggleSelect->setVisible(shown); }

protected:
    void Registration() override;
    void OnBtnClicked() override;

private:
    ReceiveDataLeagueDetailView _league;
    QPointer<PanelLeagueDetail> _standings;
};

} // namespace kestrova
