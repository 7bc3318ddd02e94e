#pragma once

#include "engine/controls/Controls.h"
#include "foundation/pictures/PictureLifetime.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/BaseView.h"
#include "ui/widgets/text/ScrollingTextController.h"

namespace kestrova {

inline constexpr PictureLifetime SuggestionPictureLifetime = 30h;

/// The card of a suggested footballer, whose toggle puts him into the edited squad and takes him out again.
class ViewSuggestedPlayer : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, playerImage)
    FIELD(ScrollingTextController, scrollingPlayerTextController)
    FIELD(Label, playerPositionAndTeamText)
    FIELD(Label, playerPriceText)
    FIELD(Label, playerTotalPointsText)
    FIELD(Label, playerWeeklyPointsText)
    FIELD(Picture, homeTeamLogo)
    FIELD(Picture, awayTeamLogo)
    FIELD(Label, homeTeamOrder)
    FIELD(Label, awayTeamOrder)
    FIELD(Toggle, playerSelectToggle)
    STATE(bool, hasMatch, HasMatch, false)

public:
    void SetData(const DataPlayerSuggestion& data);
    const SquadPlayer& Member() const { return _member; }

    /// False if his position is full, or if the squad refuses him, which the user is told.
    bool JoinSquad();
    void LeaveSquad();

    Event<> onSelected;
    Event<> onDeselected;
    /// The user wants him, but his position is full.
    Event<> onSelectError;

protected:
    void Registration() override;

private:
    void ShowMatch(const DataMatchForSuggestion& match);
    void OnPlayerSelectToggleChange(bool isSelect);

    SquadPlayer _member;
};

} // namespace kestrova
