#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A footballer or a coach in the list. It is filled anew each time it scrolls into view, so it holds plain texts only.
class ViewFilteredPlayer : public BaseView
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Side
    {
        NoMatch,
        Home,
        Away
    };
    Q_ENUM(Side)

private:
    FIELD(Button, btnSelf)
    FIELD(Picture, imgPlayer)
    FIELD(Label, txtPlayerName)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtHomeTeam)
    FIELD(Label, txtAwayTeam)
    FIELD(Label, txtPrice)
    FIELD(Label, txtPreferenceRate)
    FIELD(Label, txtKestrovaEndex)
    FIELD(Label, txtTotalPoint)
    /// Where his club plays this week.
    STATE(Side, side, FixtureSide, NoMatch)
    STATE(bool, coach, Coach, false)
    /// He is not in the edited squad.
    STATE(bool, isSelectable, IsSelectable, true)
    /// His detail row is open.
    STATE(bool, expanded, Expanded, false)

public:
    static bool IsInEditedSquad(const SquadPlayer& member);

    const SquadPlayer& Data() const { return _data; }
    void SetData(SquadPlayer member, bool showWeeklyPoints);

protected:
    void Registration() override;

private:
    void SetFixtureInfo();

    SquadPlayer _data;
};

} // namespace kestrova
