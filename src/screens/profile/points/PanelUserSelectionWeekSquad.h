#pragma once

#include "engine/controls/Controls.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/squad/bars/PurchasedJokerController.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

class InnerPanelWeeklyPoint;
class SquadMember;

/// The squad that a user fielded in a past week, read-only: the pitch, its budget, the season's total and the week's
/// jokers, with a switch between the two squads of a week that had the second-squad joker.
class PanelUserSelectionWeekSquad : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PanelFormation, formationPanel)
    FIELD(PurchasedJokerController, jokerController)
    FIELD(Label, txtTotalPoint)
    FIELD(Label, txtUserSquadBudget)
    FIELD(Button, switchSquadBtn)
    FIELD(QQuickItem, layoutSecondSquad)
    /// 0 for the first squad, 1 for the second, as the switch shows it.
    STATE(int, shownIndex, ShownIndex, 0)

public:
    void SetData(const PanelUserTeamProvider::Data& data);
    void SetTotalSquadBudget(int budget);
    void SetTotalPoint(int total);
    Guid UserId() const { return _userId; }
    int SquadIndex() const { return _squadIndex; }
    /// Fetches that squad of the week.
    void SetSquadIndex(int index);

    PanelFormation& FormationPanel() const { return *formationPanel; }

    bool NavbarEnabled() const override { return false; }
    TitleHeaderView::Data TitleHeaderData() override;

protected:
    void Registration() override;

private:
    Task<> GetSquadData();
    void OnCardSelected(SquadMember* card);

    Guid _userId;
    int _squadIndex = 0;
    bool _isUserVip = false;
    QString _selectedWeek;
    QPointer<InnerPanelWeeklyPoint> _weeklyPoints;
};

} // namespace kestrova
