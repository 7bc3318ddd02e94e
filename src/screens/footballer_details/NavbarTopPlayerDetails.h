#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

struct SquadPlayer;

/// The head of the detail panel: who is shown and his figures, and the two tabs with the content of the open one.
class NavbarTopPlayerDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)
    FIELD(Picture, imgPlayer)
    FIELD(Label, txtPosition)
    FIELD(Label, txtPlayerName)
    FIELD(Label, txtFixtureDetail)
    FIELD(Label, txtPreferenceRate)
    FIELD(Label, txtForm)
    FIELD(Label, txtValue)
    FIELD(Label, txtWeek)
    FIELD(Label, txtTotalSeasonPoint)
    FIELD(Button, btnGetPerformanceTab)
    FIELD(Button, btnGetRealLeaguePointTable)
    FIELD(QQuickItem, contentParent)
    STATE(bool, coach, IsCoach, false)

public:
    void SetSquadMember(const SquadPlayer& member);
    /// Closes the whole detail panel.
    void DeActivate() override;

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnBtnGetPerformanceTabClicked();
    void OnBtnGetRealLeaguePointTableClicked();
    void ShowTab(const Button* tab, InnerPanel* content);

    QPointer<InnerPanel> _activeInnerPanel;
};

} // namespace kestrova
