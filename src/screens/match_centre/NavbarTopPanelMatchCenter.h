#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The match centre's tab. None until the first tab is shown.
enum class MatchCenterState
{
    None = 0,
    Fixture = 1,
    LiveMatch = 2,
    LeagueTable = 3
};

/// One tab of the bar: its button, its selection mark and the tab it stands for.
struct BtnMatchCenter
{
    Button* Btn = nullptr;
    QQuickItem* SelectObject = nullptr;
    MatchCenterState State = MatchCenterState::None;
};

/// The match centre's three tabs, with an arrow that slides under the chosen one. They take no taps in their first
/// second.
class NavbarTopPanelMatchCenter : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnFixture)
    FIELD(Button, btnLiveMatch)
    FIELD(Button, btnLeagueTable)
    FIELD(QQuickItem, selectFixture)
    FIELD(QQuickItem, selectLiveMatch)
    FIELD(QQuickItem, selectLeagueTable)
    FIELD(QQuickItem, arrowPosition)
    FIELD(QQuickItem, leftTransform)
    FIELD(QQuickItem, centerTransform)
    FIELD(QQuickItem, rightTransform)

public:
    QQuickItem* GetFixtureButton() const { return btnFixture; }
    QQuickItem* GetMatchButton() const { return btnLiveMatch; }
    MatchCenterState SelectedState() const { return _selectedButton.State; }

    void FixtureButtonAnim() { Select(Fixture(), leftTransform); }
    void LiveMatchButtonAnim() { Select(LiveMatch(), centerTransform); }
    void LeagueTableButtonAnim() { Select(LeagueTable(), rightTransform); }

protected:
    void Initialize() override;
    void Registration() override;

private:
    BtnMatchCenter Fixture() const { return {btnFixture, selectFixture, MatchCenterState::Fixture}; }
    BtnMatchCenter LiveMatch() const { return {btnLiveMatch, selectLiveMatch, MatchCenterState::LiveMatch}; }
    BtnMatchCenter LeagueTable() const { return {btnLeagueTable, selectLeagueTable, MatchCenterState::LeagueTable}; }

    void OnTabClicked(MatchCenterState state);
    void SetSelectedButton(const BtnMatchCenter& button);
    void Select(const BtnMatchCenter& button, QQuickItem* target);
    Task<> ChangeBtnWait();

    BtnMatchCenter _selectedButton;
};

} // namespace kestrova
