/*
 * Listens for opened panels and builds the header bars they ask for. CreateHeaders() tries one
 * header interface after another, and CreateHeader() returns early for those the panel does not
 * derive from. A bar is stored in its holder, shown or hidden, and only then filled from the
 * panel's data.
 */
#include "ui/panels/headers/PanelHeaderService.h"

#include "ui/panels/headers/ArenaSelectionHeaderView.h"
#include "ui/panels/headers/SeasonAndWeekSelectionHeaderView.h"
#include "ui/panels/headers/SeasonSelectionHeaderView.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/panels/headers/TournamentSelectionHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

PanelHeaderService::PanelHeaderService()
{
    PanelService::PanelActivated.Subscribe(this, [](PanelTypes, MyUI* opened, const PanelData&) {
        if (auto* panel = qobject_cast<BasePanel*>(opened))
            CreateHeaders(*panel);
    });
}

template <class Holder, class Data>
void PanelHeaderService::CreateHeader(BasePanel& panel, Data (Holder::*data)(), bool shown)
{
    // The interfaces are no bases of BasePanel, so only a run-time cast can find them on the
    // concrete panel.
    auto* holder = dynamic_cast<Holder*>(&panel);
    if (!holder)
        return;
    using Header = std::remove_pointer_t<decltype(holder->_headerViewInstance.data())>;
    auto* header = Templates::Instance()->Create<Header>(panel.HeaderParent());
    // Stores the new bar and hands back the one from an earlier opening, so bars do not pile up
    // when a panel is activated again.
    Destroy(std::exchange(holder->_headerViewInstance, header));
    // Has to come before Init(): a selection bar listens to its dropdown only while shown, so this
    // decides whether the entry that Init() selects is reported.
    header->SetActive(shown);
    // A bar whose data is faulty still takes the player back.
    Guarded([&] { header->Init((holder->*data)()); });
}

void PanelHeaderService::CreateHeaders(BasePanel& panel)
{
    CreateHeader(panel, &IWeekSelectionHeader::WeekHeaderData);
    CreateHeader(panel, &ISeasonAndWeekSelectionHeader::SeasonAndWeekHeaderData);
    CreateHeader(panel, &ISeasonSelectionHeader::SeasonHeaderData);
    CreateHeader(panel, &ITitleHeader::TitleHeaderData);
    CreateHeader(panel, &IArenaSelectionHeader::ArenaHeaderData);
    CreateHeader(panel, &ITournamentSelectionHeader::TournamentHeaderData, false);
}

} // namespace kestrova
