#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/widgets/views/ViewBaseUserOrderingScript.h"

namespace kestrova {

/// One row of a tournament's leaderboard: place, crest, name, dare badges and points. A tap asks for that user's team,
/// which the tournament screen opens.
class ViewTournamentRanking : public ViewBaseUserOrderingScript
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ProfileEmblem, viewArma)
    FIELD(Label, rankingText)
    FIELD(Label, playerNameText)
    FIELD(Label, badgesCount)
    FIELD(Label, playerPointText)
    FIELD(Button, selfButton)

public:
    const DataTournamentRankingDetail& Data() const { return _data; }
    void SetData(const DataTournamentRankingDetail& data);
    void OnSelfButtonClicked();

    /// "x3", and "x0" without a count.
    static QString BadgeText(std::optional<int> count);
    /// Points as every row of the board writes them, the user's own included.
    static QString PointText(int points) { return QString::number(points) + "P"; }

protected:
    void Registration() override;

private:
    DataTournamentRankingDetail _data;
};

} // namespace kestrova
