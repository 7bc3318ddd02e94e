/*
 * Declares the view of one week's match and points, whose two public setters accept a footballer's
 * or a coach's record and share DrawMatch. Registration ties it to the strip's selection, so a
 * newly selected cell redraws it.
 */
#pragma once

#include "engine/controls/Controls.h"
#include "screens/footballer_details/points/ViewPointBreakdown.h"

namespace kestrova {

class ViewPlayerWeeklyPointSelection;

/// The week whose cell is selected: its match, and how the member earned his points in it.
class ViewPlayerWeeklyPointDetails : public BaseView
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum MatchState
    {
        /// No week has been drawn yet.
        NoWeek,
        // The kick-off lies ahead, whatever the opponent's name says.
        Upcoming,
        // No kick-off ahead, and the away name is present but empty.
        Bye,
        Scored
    };
    Q_ENUM(MatchState)

private:
    FIELD(Label, txtHomeTeamName)
    FIELD(Label, txtHomeTeamScore)
    FIELD(Label, txtAwayTeamName)
    FIELD(Label, txtAwayTeamScore)
    FIELD(Label, txtMatchDateMonthDay)
    FIELD(Label, txtMatchDateHour)
    FIELD(Picture, imgHomeTeamLogo)
    FIELD(Picture, imgAwayTeamLogo)
    FIELD(ViewPointBreakdown, breakdown)
    STATE(MatchState, matchState, CurrentMatchState, NoWeek)

public:
    void SetPlayerData(const ReceiveDataPlayerWeeklyPointDetails& data);
    void SetCoachData(const ReceiveDataCoachWeeklyPointDetails& data);
    void DeActivate() override { SetActive(false); }

protected:
    void Registration() override;

private:
    struct Side
    {
        // Absent and empty are different answers here: for the away side, only the empty one makes
        // a bye.
        OptionalText name;
        int score = 0;
        OptionalText logoUrl;
    };

    void OnSelectedViewChanged(const ViewPlayerWeeklyPointSelection* cell);
    void DrawMatch(const Side& home, const Side& away, std::optional<DateTime> date);
    void DrawKickOff(DateTime date);
};

} // namespace kestrova
