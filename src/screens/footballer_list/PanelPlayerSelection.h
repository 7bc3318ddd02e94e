#pragma once

#include "core/Service.h"
#include "engine/controls/Controls.h"
#include "screens/footballer_list/NavbarTopPlayerSelection.h"
#include "screens/footballer_list/filters/FilterBar.h"
#include "screens/footballer_list/paging/FootballerPager.h"
#include "screens/footballer_list/rows/ViewFilteredPlayer.h"
#include "screens/footballer_list/rows/ViewFilteredPlayerDetail.h"
#include "ui/panels/data/SquadPanelData.h"

#include <variant>

namespace kestrova {

/// The list from which one slot of the edited squad gets its footballer, or the squad its coach. It lies over the squad
/// screen; closing only hides it, and the next list takes its place.
class PanelPlayerSelection : public InnerPanel, public Findable<PanelPlayerSelection>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(NavbarTopPlayerSelection, navbarTop)
    FIELD(FilterBar, filterBar)
    /// The footballer who is being replaced, if there is one.
    FIELD(ViewFilteredPlayer, selectedPlayerRow)
    FIELD(RecyclingList, scroller)
    STATE(bool, coachList, CoachList, false)
    STATE(QString, sortKey, SortKey, {})
    STATE(bool, isWeeklySortSelected, IsWeeklySortSelected, false)
    /// The server refused the page asked for last.
    STATE(bool, failed, Failed, false)

public:
    /// A list has put its pick into the edited squad, and is about to close.
    static inline Event<> MemberPicked;

    static bool HasInstance() { return Instance() != nullptr; }

    /// Starts the list for the record's slot.
    void SetData(const PanelFootballerSelectProvider::Data& data);
    /// The slot being filled, with whoever holds it.
    const SquadPlayer& SelectedMember() const { return _selectedMember; }
    void DeActivate() override { SetActive(false); }

    /// Empties the list and asks for the first page of the shared filter as it now stands.
    void Reload();
    /// Appends a page's rows, and the banners that go between them.
    void DrawPlayerSelection(const std::vector<ReceiveDataPlayer>& page);
    /// The shared filter has changed; its controls draw themselves anew.
    Event<> FilterChanged;

    /// Opens the detail row under `row`, or closes it if it is there.
    void TryShowDetails(const ViewFilteredPlayer& row);
    void AddPlayer(const SquadPlayer& member);
    void ChangePlayer(const SquadPlayer& member);
    void GetPlayerDetails(const SquadPlayer& member);

    // For the tutorial, with what it is to point at.
    QList<QQuickItem*> GetScrollRect() const { return {scroller}; }
    void SetScrollRectActive(bool active) { scroller->SetScrollEnabled(active); }
    /// Null unless a detail row is in view.
    QQuickItem* GetCurrentDetailViewButton() const;
    Event<QList<QQuickItem*>> Clicked;
    Event<QList<QQuickItem*>> AutoFill;
    Event<SquadPlayer> TutorialPlayerSelected;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnDestroy() override;

private:
    using Entry = std::variant<ReceiveDataPlayer, BannerTypes, DataSelectedPlayerDetail>;

    void AddCellKinds();
    void Clear();
    void OnPageFailed();

    void OpenDetail(int rowIndex, DataSelectedPlayerDetail detail);
    void CloseDetail();
    void BringIntoView(int rowIndex);
    void FinishPick();

    SquadPlayer _selectedMember;
    FootballerPager _pager;
    std::vector<Entry> _entries;
    /// The entry after which the detail row stands.
    std::optional<int> _clickedViewIndex;
    int _bannersShown = 0;
};

} // namespace kestrova
