/*
 * Holds the shown member and tells the bars and tabs inside the panel about him through events.
 * SetData stores him, announces him, sets the flags and moves the panel if another parent is
 * given. The panel closes when a member is picked in the selection list or after a removal, and is
 * destroyed when a squad screen is activated.
 */
#include "screens/footballer_details/PanelPlayerDetails.h"

#include "game/squad/ISquadScreen.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

PanelPlayerDetails& PanelPlayerDetails::Around(const QQuickItem* part)
{
    return Require(FindAbove<PanelPlayerDetails>(part), "The footballer's detail panel");
}

void PanelPlayerDetails::Initialize()
{
    InnerPanel::Initialize();
    TakePlace();
}

void PanelPlayerDetails::TakePlace()
{
    // Both values are read from the ancestors, so they must be taken again after a move to another
    // parent.
    const auto* screen = FindAbove<StandalonePanel>(this);
    SetHasNavbar(screen && screen->NavbarEnabled());
    SetDependentPanel(FindAbove<BasePanel>(this));
}

void PanelPlayerDetails::Registration()
{
    InnerPanel::Registration();
    PanelPlayerSelection::MemberPicked.Subscribe(this, &PanelPlayerDetails::DeActivate);
    PanelActivated.Subscribe(this, [this](BasePanel* panel) {
        if (dynamic_cast<ISquadScreen*>(panel))
            Destroy();
    });
}

void PanelPlayerDetails::OnShown()
{
    InnerPanel::OnShown();
    AnnounceMember();
}

void PanelPlayerDetails::SetData(const PanelPlayerDetailProvider::Data& data)
{
    _squadMemberData = data.squadMember;
    AnnounceMember();
    // The flags follow the announcement, so a PlayerDataChanged listener that reads them still
    // gets the earlier values.
    _isUseless = data.isUseles;
    SetIsFromAlreadySelectedPlayer(data.isFromAlreadySelectedPlayer);
    if (data.parent && data.parent != parentItem()) {
        Reparent(this, data.parent);
        TakePlace();
    }
}

void PanelPlayerDetails::AnnounceMember()
{
    // The panel may be shown before it has data; then there is nobody to announce.
    if (_squadMemberData)
        PlayerDataChanged.Raise(*_squadMemberData);
}

void PanelPlayerDetails::SetIsFromAlreadySelectedPlayer(bool selected)
{
    _isFromAlreadySelectedPlayer = selected;
    IsFromAlreadySelectedPlayerChanged.Raise(selected);
}

void PanelPlayerDetails::RemoveSquad(const SquadPlayer& card)
{
    SquadService::Instance()->RemovePlayerToVirtualSquad(card);
    DependentPanelDeactivate();
}

void PanelPlayerDetails::DependentPanelDeactivate()
{
    // A squad screen below stays open, as it is where the user returns.
    if (BasePanel* below = DependentPanel(); below && !dynamic_cast<ISquadScreen*>(below))
        below->DeActivate();
    DeActivate();
}

} // namespace kestrova
