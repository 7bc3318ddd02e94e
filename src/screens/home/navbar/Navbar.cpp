/*
 * Opens screens from the bottom bar and keeps the bar in step with the screen that is up.
 * SelectElement only asks for a panel; the active type and the highlight change when that panel's
 * activation reaches OnPanelActivated, so a screen opened from elsewhere moves the highlight too.
 * Once the slide ends, PositionChanged lets the buttons restyle themselves.
 */
#include "screens/home/navbar/Navbar.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/sound/SFXManager.h"
#include "session/GameManager.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

PanelTypes ScreenOf(NavbarButtonType buttonType)
{
    switch (buttonType) {
    case NavbarButtonType::Store:
        return PanelTypes::Joker;
    case NavbarButtonType::Missions:
        return PanelTypes::Missions;
    case NavbarButtonType::Home:
        return PanelTypes::Home;
    case NavbarButtonType::Leagues:
        return PanelTypes::Leagues;
    case NavbarButtonType::Tournament:
        return PanelTypes::Tournament;
    default:
        // Default means that the type has no screen, and SelectElement then opens nothing.
        return PanelTypes::Default;
    }
}

} // namespace

NavbarButton* Navbar::GetNavbarButton(NavbarButtonType buttonType) const
{
    const auto button = std::ranges::find(navButtons, buttonType, &NavbarButton::Type);
    return button == navButtons.end() ? nullptr : *button;
}

void Navbar::Registration()
{
    InnerPanel::Registration();
    BasePanel::PanelActivated.Subscribe(this, &Navbar::OnPanelActivated);
    BasePanel::PanelDeActivated.Subscribe(this, &Navbar::OnPanelDeactivated);
    GameManager::GameRestartAction.Subscribe(this, &Navbar::RestartNavbarSetting);
}

Task<> Navbar::SelectElement(NavbarButtonType buttonType)
{
    SFXManager::ButtonClickSoundAction();
    const PanelTypes screen = ScreenOf(buttonType);
    // Home never counts as already shown, so a tap on it, or a restart, opens it again. For the
    // other buttons, a second tap opens nothing.
    const bool isShown = buttonType == _activeNavbarButtonType && buttonType != NavbarButtonType::Home;
    if (!isShown && screen != PanelTypes::Default) {
        const PanelTask opening = PanelService::OpenPanel(screen);
        // Only the store's opening is awaited, because its event may go out only if the panel did
        // open.
        if (buttonType == NavbarButtonType::Store && co_await Succeeds(opening))
            EventPublisher::NotifyObservers(EventsConstants::STORE_OPEN);
    }
    StandalonePanelService::ClearPanelStack(PanelTypes::Home);
}

void Navbar::OnPanelActivated(BasePanel* panel)
{
    // Panels that are not screens leave the bar as it is. A null panel also ends here, which
    // OnPanelDeactivated relies on if there is no current screen.
    const auto* screen = qobject_cast<StandalonePanel*>(panel);
    if (!screen)
        return;
    SetActive(screen->NavbarEnabled());
    // A screen that names no button leaves the type unchanged, so the highlight stays with the
    // last one.
    if (const auto* element = dynamic_cast<const INavbarElement*>(screen))
        _activeNavbarButtonType = element->NavbarButtonType();
    AdjustNavigationPosition(_activeNavbarButtonType);
}

/// An overlay leaves the screen below it alive, so nothing else announces that screen's return.
void Navbar::OnPanelDeactivated(BasePanel* panel)
{
    if (const auto* screen = qobject_cast<StandalonePanel*>(panel); screen && screen->IgnoreJoinStack())
        OnPanelActivated(StandalonePanelService::CurrentStandalonePanel());
}

void Navbar::AdjustNavigationPosition(NavbarButtonType buttonType)
{
    // The old slide ends first, or two would drive the background's x at once. If no button
    // matches, the highlight stays where it stopped and PositionChanged is not raised.
    _slide.Kill();
    if (const NavbarButton* button = GetNavbarButton(buttonType))
        _slide = Tween::MoveX(slidingBackground, button->x(), NavbarButton::MOVING_SPEED)
                     .SetEase(Ease::Linear)
                     .OnComplete([buttonType] { PositionChanged.Raise(buttonType); });
}

void Navbar::RestartNavbarSetting()
{
    // This takes the same path as a tap, click sound included.
    if (_activeNavbarButtonType == NavbarButtonType::Home)
        SelectElement(NavbarButtonType::Home);
}

} // namespace kestrova
