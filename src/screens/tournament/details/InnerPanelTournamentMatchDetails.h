#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "game/squad/model/SquadData.h"
#include "protocol/Catalogue.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

KESTROVA_ENUM(StateOfTab, MatchDetails = 0, SquadsDetails = 1);

/// A finished one-on-one match: the two users side by side with crests, scores, rankings, captains, squad values,
/// best footballers and formations, and on the squads tab either user's squad on a pitch, fetched once each.
class InnerPanelTournamentMatchDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)
    FIELD(Button, btnGetMatchDetails)
    FIELD(Button, btnGetSquads)
    FIELD(QQuickItem, objSquadsDetails)
    FIELD(Button, btnGetHomeSquad)
    FIELD(Button, btnGetAwaySquad)
    FIELD(Label, txtSquadsHomeUsername)
    FIELD(Label, txtSquadsAwayUsername)
    FIELD(PanelFormation, formationPanel)
    FIELD(QQuickItem, objMatchDetailsContents)
    FIELD(Label, txtHomeUsername)
    FIELD(Label, txtAwayUsername)
    FIELD(Label, txtHomeScore)
    FIELD(Label, txtAwayScore)
    FIELD(Label, txtHomeSquadValue)
    FIELD(Label, txtAwaySquadValue)
    FIELD(Label, txtHomeCaptainName)
    FIELD(Label, txtAwayCaptainName)
    FIELD(Label, txtHomeStarPlayer)
    FIELD(Label, txtAwayStarPlayer)
    FIELD(Label, txtHomeFormationInfo)
    FIELD(Label, txtAwayFormationInfo)
    FIELD(Label, txtHomeGeneralRanking)
    FIELD(Label, txtAwayGeneralRanking)
    FIELD(Picture, imgHomeScore)
    FIELD(Picture, imgAwayScore)
    FIELD(Button, btnHomeTeamDetail)
    FIELD(Button, btnAwayTeamDetail)
    FIELD(ProfileEmblem, viewArmaHome)
    FIELD(ProfileEmblem, viewArmaAway)
    /// Which side's squad the squads tab shows: 0 home, 1 away.
    STATE(int, shownSide, ShownSide, 0)

public:
    const DataTournamentMatch& Data() const { return _data; }
    void SetData(const DataTournamentMatch& match);
    const std::optional<DataTournamentMatchDetails>& Details() const { return _details; }
    void SetDetails(const DataTournamentMatchDetails& details);
    StateOfTab State() const { return _state; }
    void SetState(StateOfTab state);
    /// Shows one side's squad, fetching it the first time.
    Task<> ShowSquad(bool home);

protected:
    void Registration() override;

private:
    Task<> LoadDetails(Guid matchId);
    void OnDetails(const std::optional<DataTournamentMatchDetails>& details, ErrorByte error);

    DataTournamentMatch _data;
    std::optional<DataTournamentMatchDetails> _details;
    std::optional<SquadData> _homeSquad;
    std::optional<SquadData> _awaySquad;
    StateOfTab _state = StateOfTab::MatchDetails;
    CancellationSource _fetching;
};

} // namespace kestrova
