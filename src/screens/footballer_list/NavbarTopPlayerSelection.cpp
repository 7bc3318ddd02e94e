#include "screens/footballer_list/NavbarTopPlayerSelection.h"

#include "foundation/language/Language.h"
#include "game/squad/FootballerFilter.h"
#include "screens/footballer_list/PanelPlayerSelection.h"

namespace kestrova {

void NavbarTopPlayerSelection::ShowPosition(PositionType position)
{
    static const std::map<PositionType, const char*> keys{{PositionType::Forward, "TXT_STRIKER"},
                                                          {PositionType::Midfielder, "TXT_MIDFIELDER"},
                                                          {PositionType::Defender, "TXT_DEFENSE"},
                                                          {PositionType::Goalkeeper, "TXT_GOALKEEPER"},
                                                          {PositionType::Manager, "TXT_MANAGER"}};
    SetPositionTitle(keys.contains(position) ? Language::GetValue(keys.at(position)) : QString());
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
