/*
 * Fills the footballer or coach list for one squad slot, page by page. SetData stores the slot,
 * prepares the shared filter and calls Reload, which empties the list and restarts the pager.
 * Arriving pages are appended to _entries, a single sequence of footballers, banners and at most
 * one detail row, and the scroller's cells read from it by index. So _entries and the scroller's
 * count have to change together.
 */
#include "screens/footballer_list/PanelPlayerSelection.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/FootballerFilter.h"
#include "game/squad/ISquadScreen.h"
#include "screens/banners/BannerPlaces.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/footballer_list/filters/FilterRules.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

/// After the 3rd and the 7th footballer of each page, until two banner cells have been shown.
BannerRule ListBanners()
{
    return {.banners = {{3, BannerTypes::PlayerSelectionFirst}, {7, BannerTypes::PlayerSelectionSecond}},
            .handOutLimit = 2};
}

bool HasBanner(BannerTypes place)
{
    const UserManager& user = *UserManager::Instance();
    return user.IsCountryAllowed() == true &&
           std::ranges::count(user.DataBannerSource(), place, &DataBannerSource::BannerType) > 0;
}

} // namespace

void PanelPlayerSelection::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
    // DeActivate only hides a list, so an earlier one may still exist here with its subscriptions.
    for (BasePanel* panel : ActivePanels())
        if (panel != this && qobject_cast<PanelPlayerSelection*>(panel))
            panel->Destroy();
    AddCellKinds();
}

void PanelPlayerSelection::Registration()
{
    InnerPanel::Registration();
    _pager.PageArrived.Subscribe(this, &PanelPlayerSelection::DrawPlayerSelection);
    _pager.PageFailed.Subscribe(this, &PanelPlayerSelection::OnPageFailed);
    scroller->Scrolled.Subscribe(this, [this](double position) {
        // Position 1 is the end of the list, where the next page is wanted.
        if (position >= 1)
            _pager.LoadMore();
    });
    PanelActivated.Subscribe(this, [this](BasePanel* panel) {
        if (dynamic_cast<ISquadScreen*>(panel))
            Destroy();
    });
}

void PanelPlayerSelection::OnShown()
{
    InnerPanel::OnShown();
    EventPublisher::NotifyObservers(EventsConstants::DISPLAY_PLAYER_LIST);
}

void PanelPlayerSelection::OnDestroy()
{
    InnerPanel::OnDestroy();
    // The filter is shared and outlives this panel; without this the next list would start with
    // the old search text.
    FootballerFilter::SendingData().searchByFullName = QString();
}

void PanelPlayerSelection::SetData(const PanelFootballerSelectProvider::Data& data)
{
    // The slot comes first because the steps below read it. CoachList must be set before
    // PrepareForList, and the replaced footballer's row must be shown or hidden before Reload,
    // which fills it only while it is visible.
    _selectedMember = Require(data.selectedMember.get(), "The slot to fill");
    SetCoachList(!_selectedMember.IsPlayer());
    navbarTop->ShowPosition(_selectedMember.Position());
    selectedPlayerRow->SetActive(_selectedMember.IsPlayer() && !_selectedMember.IsEmpty());
    FilterRules::PrepareForList(FootballerFilter::SendingData(), EnvironmentVariable::Instance()->Teams(), CoachList());
    Reload();
}

void PanelPlayerSelection::Reload()
{
    SetSortKey(Text(FootballerFilter::SendingData().sortBy));
    // Settled before any row is drawn, since the row of the replaced footballer and those of the
    // list take it as an argument.
    SetIsWeeklySortSelected(SortKey() == SortKeys::WeeklyPoints);
    if (selectedPlayerRow->isVisible())
        selectedPlayerRow->SetData(_selectedMember, IsWeeklySortSelected());
    FilterChanged.Raise();
    Clear();
    _pager.Restart(_selectedMember.PositionType);
}

void PanelPlayerSelection::AddCellKinds()
{
    // Reading the wrong kind from an entry throws, so the conditions on the two kinds below have
    // to keep detail rows and banners away from this one.
    scroller->AddCells<ViewFilteredPlayer>([this](ViewFilteredPlayer& row, int index) {
        const auto& record = std::get<ReceiveDataPlayer>(_entries.at(index));
        row.SetData(SquadPlayer::From(record, _selectedMember), IsWeeklySortSelected());
        row.SetExpanded(_clickedViewIndex == index);
    });
    scroller
        ->AddCells<ViewFilteredPlayerDetail>([this](ViewFilteredPlayerDetail& row, int index) {
            row.SetData(std::get<DataSelectedPlayerDetail>(_entries.at(index)));
        })
        .When([this](int index) { return std::holds_alternative<DataSelectedPlayerDetail>(_entries.at(index)); });
    scroller
        ->AddCells<ViewBannerSource>([this](ViewBannerSource& banner, int index) {
            banner.SetBannerTypes(std::get<BannerTypes>(_entries.at(index)));
            banner.Init();
            // Counted when a cell is filled, not when the banner is placed; the next page is laid
            // out with this number.
            ++_bannersShown;
        })
        .When([this](int index) { return std::holds_alternative<BannerTypes>(_entries.at(index)); });
}

void PanelPlayerSelection::Clear()
{
    _entries.clear();
    // The index points into _entries and means nothing once they are gone.
    _clickedViewIndex.reset();
    _bannersShown = 0;
    SetFailed(false);
    scroller->ReloadFromStart(0);
    scroller->SetLoading(true);
}

void PanelPlayerSelection::DrawPlayerSelection(const std::vector<ReceiveDataPlayer>& page)
{
    // Entries are added at the end only, so the index of an open detail row stays valid. A page of
    // 10 footballers with both banners adds 12 entries.
    AppendWithBanners(_entries, page, PlaceBanners(page.size(), ListBanners(), HasBanner, _bannersShown),
                      [](BannerTypes place) { return place; });
    SetFailed(false);
    scroller->Reload(std::ssize(_entries));
}

void PanelPlayerSelection::OnPageFailed()
{
    // The rows already drawn stay; the next page or a Clear takes the failure back.
    SetFailed(true);
    scroller->SetLoading(false);
}

} // namespace kestrova
