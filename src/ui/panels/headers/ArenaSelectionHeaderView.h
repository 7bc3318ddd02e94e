#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/RecordSelection.h"

namespace kestrova {

/// A header bar that chooses an arena.
class ArenaSelectionHeaderView : public SelectionHeaderView, public RecordSelection<ReceiveDataArena>
{
    Q_OBJECT
    QML_ELEMENT

public:
    ArenaSelectionHeaderView() : RecordSelection(static_cast<SelectionHeaderView&>(*this)) {}

    const std::optional<ReceiveDataArena>& SelectedArena() const { return Selected(); }
    void SetSelectedArena(const ReceiveDataArena& arena) { SetSelected(arena); }
    Event<ReceiveDataArena>& SelectedArenaChanged = SelectedChanged;

protected:
    DropdownOptions Options(std::vector<ReceiveDataArena> arenas) const override;
    std::optional<ReceiveDataArena> Find(const Guid& id) const override;
};

/// A screen that derives from this gets such a bar when it is opened.
class IArenaSelectionHeader : public IHeaderHolder<ArenaSelectionHeaderView>
{
public:
    virtual ArenaSelectionHeaderView::Data ArenaHeaderData() = 0;
    ArenaSelectionHeaderView* ArenaHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
