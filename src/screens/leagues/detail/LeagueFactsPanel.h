#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/LeagueRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// What the two sheets of a league's facts share: its name, its number of teams and the week in which it started. A
/// tap beside the sheet, or on its close button, closes it.
class LeagueFactsPanel : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeagueName)
    FIELD(Label, txtNumberOfTeam)
    FIELD(Label, txtStartWeek)
    FIELD(Button, btnSelf)
    FIELD(Button, btnClose)

public:
    /// After the sheet was closed by the user.
    Event<> Closed;

protected:
    void Initialize() override;
    void Registration() override;
    void ShowFacts(const ReceiveDataBaseLeaguePointDetail& facts);
    void Close();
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
