#include "ui/panels/headers/ArenaSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

void ArenaSelectionHeaderView::Init(const Data& data)
{
    InitButtons(data.buttons);
    ReplaceHandler(SelectedArenaChanged, data.selectedArenaChangedAction);
    InitDropdown(data.type, HeaderViewUtil::GetArenaOption(data.arenas), data.selectedOption, data.title);
}

void ArenaSelectionHeaderView::SetSelectedArena(const ReceiveDataArena& arena)
{
    _selectedArena = arena;
    SelectedArenaChanged.Raise(arena);
}

void ArenaSelectionHeaderView::OnIdSelected(const Guid& id)
{
    if (const auto arena = EnvironmentVariable::Instance()->GetArena(id))
        SetSelectedArena(*arena);
}

} // namespace kestrova
