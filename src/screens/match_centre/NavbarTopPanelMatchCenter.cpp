/*
 * Turns clicks on the three tabs into SetState calls on the owning PanelMatchCenter, and draws the
 * selection when that panel calls back through the ButtonAnim methods. A click by itself moves no
 * mark, so the bar follows the tab that the panel really shows.
 */
#include "screens/match_centre/NavbarTopPanelMatchCenter.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "screens/match_centre/PanelMatchCenter.h"

namespace kestrova {

void NavbarTopPanelMatchCenter::Initialize()
{
    InnerPanel::Initialize();
    // None equals no tab's state, so the first selection gets past the early return in
    // SetSelectedButton.
    _selectedButton.State = MatchCenterState::None;
    ChangeBtnWait();
}

void NavbarTopPanelMatchCenter::Registration()
{
    InnerPanel::Registration();
    btnFixture->Clicked.Subscribe(this, [this] { OnTabClicked(MatchCenterState::Fixture); });
    btnLiveMatch->Clicked.Subscribe(this, [this] { OnTabClicked(MatchCenterState::LiveMatch); });
    btnLeagueTable->Clicked.Subscribe(this, [this] { OnTabClicked(MatchCenterState::LeagueTable); });
}

void NavbarTopPanelMatchCenter::OnTabClicked(MatchCenterState state)
{
    if (auto* screen = qobject_cast<PanelMatchCenter*>(DependentPanel()))
        screen->SetState(state);
}

void NavbarTopPanelMatchCenter::SetSelectedButton(const BtnMatchCenter& button)
{
    // This skips only the marks; Select still slides the arrow.
    if (button.State == _selectedButton.State)
        return;
    for (const BtnMatchCenter& tab : {Fixture(), LiveMatch(), LeagueTable()}) {
        tab.SelectObject->setVisible(false);
        tab.Btn->SetSelected(false);
    }
    _selectedButton = button;
    button.SelectObject->setVisible(true);
    button.Btn->SetSelected(true);
}

void NavbarTopPanelMatchCenter::Select(const BtnMatchCenter& button, QQuickItem* target)
{
    SetSelectedButton(button);
    QQuickItem* track = arrowPosition->parentItem();
    // The target's middle in the track's coordinates: a target 200 wide that starts at 100 gives
    // 200, and an arrow 40 wide then moves to 180.
    const double centre = track->mapFromItem(target, QPointF(target->width() / 2, 0)).x();
    Tween::MoveX(arrowPosition, centre - arrowPosition->width() / 2, 0.2s);
}

Task<> NavbarTopPanelMatchCenter::ChangeBtnWait()
{
    const auto tabs = {btnFixture, btnLiveMatch, btnLeagueTable};
    for (Button* tab : tabs)
        tab->SetInteractable(false);
    co_await Delay(1s);
    for (Button* tab : tabs)
        tab->SetInteractable(true);
}

} // namespace kestrova
