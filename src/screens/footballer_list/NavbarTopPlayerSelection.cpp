#include "screens/footballer_list/NavbarTopPlayerSelection.h"

#include "game/squad/FootballerFilter.h"
#include "game/squad/MemberTexts.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/PanelPlayerSelection.h"

namespace kestrova {

void NavbarTopPlayerSelection::ShowPosition(PositionType position)
{
    SetPositionTitle(MemberTexts::Position(position));
}

void NavbarTopPlayerSelection::Registration()
{
    InnerPanel::Registration();
    btnClose->Clicked.Subscribe(this, [this] { DependentPanel()->DeActivate(); });
    ifSearch->EditEnded.Subscribe(this, &NavbarTopPlayerSelection::OnSearchEnded);
}

void NavbarTopPlayerSelection::OnSearchEnded(const QString& text)
{
    // Closing the list ends the editing too, and so may the finger that signed out: the session's squads are gone then,
    // and there is nothing to ask for.
    if (!isVisible() || IsDoomed(this) || !SquadService::Instance()->IsReady())
        return;
    FootballerFilter::SendingData().searchByFullName = text;
    FindAbove<PanelPlayerSelection>(this)->Reload();
}

} // namespace kestrova
