#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "screens/rankings/list/NewInnerPanelRanking.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/ArenaSelectionHeaderView.h"
#include "ui/panels/headers/SeasonSelectionHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

/// The general, weekly and arena rankings on one screen. Each tab has its own header bar, and the tabs rest for a
/// second after each switch, while the list files the answer of the choice before.
class PanelRanking : public StandalonePanel,
                     public IWeekSelectionHeader,
                     public ISeasonSelectionHeader,
                     public IArenaSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnGeneralRanking)
    FIELD(Button, btnWeeklyRanking)
    FIELD(Button, btnArenaRanking)
    FIELD(QQuickItem, selectGeneralRanking)
    FIELD(QQuickItem, selectWeeklyRanking)
    FIELD(QQuickItem, selectArenaRanking)
    FIELD(QQuickItem, arrowPosition)
    FIELD(QQuickItem, leftTransform)
    FIELD(QQuickItem, centerTransform)
    FIELD(QQuickItem, rightTransform)
    FIELD(QQuickItem, layoutArenaDate)
    FIELD(NewInnerPanelRanking, newInnerPanel)

public:
    void OnBtnGeneralRankingClicked() { SetRankingState(PanelRankingStates::General); }
    void OnBtnWeeklyRankingClicked() { SetRankingState(PanelRankingStates::Weekly); }
    /// The general tab instead, with the arena tab gone, while there is no arena.
    void OnBtnArenaRankingClicked();
    void SetRankingState(PanelRankingStates newState);
    PanelRankingStates State() const { return _state; }
    NewInnerPanelRanking& List() const { return *newInnerPanel; }

    bool NavbarEnabled() const override { return true; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;
    SeasonSelectionHeaderView::Data SeasonHeaderData() override;
    ArenaSelectionHeaderView::Data ArenaHeaderData() override;
    void DeActivate() override;

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> StartTabs();
    void SetUpHeader();
    void SetActiveTabsHeaderVisual();
    void SetButtonState();
    Task<> ButtonInteractableAction();
    void ShowArenaTab(bool shown);

    PanelRankingStates _state = PanelRankingStates::Empty;
    CancellationSource _cancellationTokenSource;
};

} // namespace kestrova
