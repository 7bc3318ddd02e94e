#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/SquadRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// A past week's points, how they came about, and its badges. It covers the squad screen's bottom bar until the week
/// changes. The server sends the points unasked, after the squad.
class InnerPanelWeeklyPoint : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTotalPoint)
    FIELD(Label, txtTacticsPoint)
    FIELD(Label, txtCaptainPoint)
    FIELD(Label, txtTacticsUpdatePoint)
    FIELD(Label, txtNoCardsPoint)
    FIELD(Label, txtCoachPoint)
    FIELD(Label, txtProtectionPoint)
    FIELD(Label, txtCaptainName)
    FIELD(QQuickItem, badgeContent)
    STATE(bool, hasPoints, HasPoints, false)
    /// Whether this is the one of the user's squads that counted.
    STATE(bool, mainSquad, MainSquad, false)
    /// The captain's points went to the second captain.
    STATE(bool, secondCaptain, SecondCaptain, false)

public:
    using Players = std::vector<ReceiveDataGetSquadPlayer>;

    // In either order.
    void SetData(const ReceiveDataUserWeeklyPointsDetails& data);
    void SetSquadPlayers(Players players);

    /// What the protection card saved those who took part.
    static int ProtectionPoints(const Players& players);

protected:
    void Registration() override;

private:
    void ShowPoints();
    void ShowCaptain();
    void OnBadges(const std::optional<ReceiveDataBadge>& badges, std::optional<std::uint8_t> error);

    std::optional<ReceiveDataUserWeeklyPointsDetails> _data;
    Players _squadPlayers;
};

} // namespace kestrova
