#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/widgets/views/ViewBaseUserOrderingScript.h"

namespace kestrova {

/// A club with its numbers.
struct LeagueStanding
{
    DataTeamOfSuperLeague club;
    DataTeamLeagueDetails details;
};

/// One club's row of the league table.
class ViewLeagueTableRanking : public ViewBaseUserOrderingScript
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgTeamLogo)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtRankingNo)
    FIELD(Label, txtPlayedMatchesCount)
    FIELD(Label, txtFa)
    FIELD(Label, txtAverage)
    FIELD(Label, txtPoints)

public:
    void SetData(const LeagueStanding& standing, int rank);
};

} // namespace kestrova
