#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

KESTROVA_ENUM(MatchStates, Empty = 0, Matching = 1, Result = 2);

/// One slot of the user's week in the tournament: the user alone waiting for a rival, the two sides facing each other,
/// or the score. A finished match with both accounts alive opens its details.
class ViewMatch : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, vsContainer)
    FIELD(QQuickItem, resultContainer)
    FIELD(Label, txtInfo)
    FIELD(Label, txtHomeTeamName)
    FIELD(Label, txtAwayTeamName)
    FIELD(Label, txtHomeTeamPoint)
    FIELD(Label, txtAwayTeamPoint)
    FIELD(Picture, imgHomeFrame)
    FIELD(Picture, imgAwayFrame)
    FIELD(ProfileEmblem, viewHomeEmblem)
    FIELD(ProfileEmblem, viewAwayEmblem)
    FIELD(Button, btnViewMatch)
    STATE(int, matchState, MatchStateNumber, 0)

public:
    /// The points of a side that won, that lost, and that did neither.
    static const QColor WinColor;
    static const QColor LoseColor;
    static const QColor NeitherColor;

    /// Shows the match, or the empty slot without one.
    void SetData(const std::optional<DataTournamentMatch>& matchData, const Guid& selectedWeekId);
    MatchStates State() const { return _state; }
    const std::optional<DataTournamentMatch>& Match() const { return _data; }

    static MatchStates GetMatchState(const std::optional<DataTournamentMatch>& match);
    static QColor DetermineColor(std::optional<std::int16_t> score, std::optional<std::int16_t> opponentScore,
                                 bool callbackWinner);
    /// Whether the server's result names that side, whatever its case.
    static bool Names(const OptionalText& result, const QString& side);
    /// Whether the match can open its details.
    bool CanOpen() const;
    void OnViewMatchClicked();

protected:
    void Registration() override;

private:
    void SetName(Label* username, bool isDeletedAccount, const OptionalText& name);
    void UpdateColorUI(const QColor& homeColor, const QColor& awayColor);
    void ShowSides();

    MatchStates _state = MatchStates::Empty;
    std::optional<DataTournamentMatch> _data;
    std::optional<Guid> _selectedWeekId;
};

} // namespace kestrova
