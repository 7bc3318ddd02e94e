#include "screens/footballer_list/NavbarTopPlayerSelection.h"

#include "game/squad/FootballerFilter.h"
#include "game/squad/MemberTexts.h"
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
    // Closing the list ends the editing too.
    if (!isVisible() || IsDoomed(this))
        return;
    FootballerFilter::SendingData().searchByFullName = text;
    FindAbove<PanelPlayerSelection>(this)->Reload();
}

} // namespace kestrova
