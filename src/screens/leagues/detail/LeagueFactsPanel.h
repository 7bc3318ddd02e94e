#pragma once

#include "engine/controls/Controls.h"
#include "engine/controls/DragArea.h"
#include "engine/tween/Tween.h"
#include "protocol/records/LeagueRecords.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/gestures/PullDownPanelAction.h"

namespace kestrova {

/// What the two sheets of a league's facts share: its name, its number of teams and the week in which it started. A
/// tap beside the sheet, its close button, or pulling it down closes it.
class LeagueFactsPanel : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeagueName)
    FIELD(Label, txtNumberOfTeam)
    FIELD(Label, txtStartWeek)
    FIELD(Button, btnSelf)
    FIELD(Button, btnClose)
    /// The sheet follows the finger down; let go far enough, it glides away and closes.
    FIELD(DragArea, dragArea)
    FIELD(PullDownPanelAction, pullDownPanelAction)

public:
    /// After the sheet was closed by the user.
    Event<> Closed;

protected:
    void Initialize() override;
    void Registration() override;
    void ShowFacts(const ReceiveDataBaseLeaguePointDetail& facts);
    void Close();

private:
    void FollowPull(const DragGesture& gesture);
    void EndPull();

    double _pullBeganAt = 0;
    Tween _settle;
};

/// The owner's sheet: the league's average point beside its facts.
class InnerPanelLeaguePointDetail : public LeagueFactsPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeaguePoint)

public:
    const ReceiveDataLeaguePointDetail& Data() const { return _data; }
    void SetData(const ReceiveDataLeaguePointDetail& data);

private:
    ReceiveDataLeaguePointDetail _data;
};

/// A member's sheet: the league's slogan beside its facts, and the way out of the league.
class InnerPanelOtherLeaguePointDetail : public LeagueFactsPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeagueDetail)
    FIELD(Button, btnLeaveLeague)

public:
    const ReceiveDataOtherLeaguePointDetail& Data() const { return _data; }
    void SetData(const ReceiveDataOtherLeaguePointDetail& data);

    Event<> LeaveLeague;

protected:
    void Registration() override;

private:
    ReceiveDataOtherLeaguePointDetail _data;
};

} // namespace kestrova
