#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// A header bar that chooses an arena.
class ArenaSelectionHeaderView : public SelectionHeaderView
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Data
    {
        /// A language key.
        QString title{};
        std::vector<ReceiveDataArena> arenas{};
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const ReceiveDataArena&)> selectedArenaChangedAction{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data);

    const std::optional<ReceiveDataArena>& SelectedArena() const { return _selectedArena; }
    /// Reports `arena` like a choice of the player's; the dropdown stays as it is.
    void SetSelectedArena(const ReceiveDataArena& arena);

    Event<ReceiveDataArena> SelectedArenaChanged;

protected:
    void OnIdSelected(const Guid& id) override;

private:
    std::optional<ReceiveDataArena> _selectedArena;
};

/// A screen that derives from this gets such a bar when it is opened.
class IArenaSelectionHeader : public IHeaderHolder<ArenaSelectionHeaderView>
{
public:
    virtual ArenaSelectionHeaderView::Data ArenaHeaderData() = 0;
    ArenaSelectionHeaderView* ArenaHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
