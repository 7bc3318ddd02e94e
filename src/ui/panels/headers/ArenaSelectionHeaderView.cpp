/*
 * Supplies the two arena-specific steps of RecordSelection: Init() fills the dropdown from
 * Options(), and a chosen id becomes a record again through Find().
 */
#include "ui/panels/headers/ArenaSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

DropdownOptions ArenaSelectionHeaderView::Options(std::vector<ReceiveDataArena> arenas) const
{
    return HeaderViewUtil::GetArenaOption(std::move(arenas));
}

std::optional<ReceiveDataArena> ArenaSelectionHeaderView::Find(const Guid& id) const
{
    return EnvironmentVariable::Instance()->GetArena(id);
}

} // namespace kestrova
