#pragma once

#include "engine/controls/Controls.h"
#include "screens/match_centre/table/ViewLeagueTableRanking.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The standings of the real league. The server sends the clubs' numbers in any order, once for each table made.
class InnerPanelLeagueTable : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(RecyclingList, contentPanel)

protected:
    void Initialize() override;
    void Registration() override;

private:
    Task<> LoadStandings();
    void OnGetTeamsOfSuperLeagueDetailsResponse(const OptionalList<DataTeamLeagueDetails>& list,
                                                std::optional<std::uint8_t> error);

    std::vector<LeagueStanding> _standings;
};

} // namespace kestrova
