#pragma once

#include "core/Task.h"
#include "screens/match_centre/NavbarTopPanelMatchCenter.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

/// The real league on one screen: a week's fixtures, the matches of the moment and the table, one tab at a time.
/// The fixtures tab shows the week bar, the other two the title bar.
class PanelMatchCenter : public StandalonePanel, public ITitleHeader, public IWeekSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    FIELD(NavbarTopPanelMatchCenter, navbarTopPanelMatchCenter)

public:
    MatchCenterState State() const { return _state; }
    /// Shows that tab; the first one waits for both header bars. It does not wait for the tab.
    void SetState(MatchCenterState value);
    /// The week that the fixtures tab opens on, as its id's text.
    const QString& SelectedWeek() const { return _selectedWeek; }
    void SetSelectedWeek(const QString& week) { _selectedWeek = week; }
    /// The fixtures tab on that week, on a new screen or on this one.
    void SetData(const PanelFixturesProvider::Data& data);

    /// The tabs that the match centre's tutorial points at.
    QQuickItem* GetFixtureButton() const { return navbarTopPanelMatchCenter->GetFixtureButton(); }
    QQuickItem* GetMatchButton() const { return navbarTopPanelMatchCenter->GetMatchButton(); }
    InnerPanel* ActiveInnerPanel() const { return _activeInnerPanel; }

    bool NavbarEnabled() const override { return false; }
    TitleHeaderView::Data TitleHeaderData() override { return {}; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;

protected:
    void AfterInitialize() override;
    void OnHidden() override;

private:
    Task<> RunSetState(MatchCenterState value);
    Task<> ShowAskedWeek(QString week);
    void SetUpTitleHeader(const char* key);
    void SetActiveInnerPanel(InnerPanel* panel);
    /// An empty week becomes the one before the last.
    void CheckWeek();

    MatchCenterState _state = MatchCenterState::None;
    QString _selectedWeek;
    QString _chosenWeek; // on the shown fixtures tab, by the player or an opener
    QPointer<InnerPanel> _activeInnerPanel;
};

} // namespace kestrova
