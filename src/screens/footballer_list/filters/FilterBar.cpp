/*
 * Sums the shared filter up as chips and a label for the chosen ordering, and fills two panels
 * with the buttons that change it. Clicks unfold a panel or, for clearing, go through Change; Draw
 * then reads the filter afresh. The chips last shown are kept so that they are rebuilt only when
 * they differ.
 */
#include "screens/footballer_list/filters/FilterBar.h"

#include "core/Log.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/footballer_list/filters/ViewFilterOption.h"
#include "screens/footballer_list/filters/ViewFootballerSelectOrdering.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

void AddFilterButtons(QQuickItem* content, FilterCriterion::Kind kind)
{
    for (const FilterCriterion& criterion : FilterRules::Offered(kind))
        Templates::Instance()->Create<ViewFilterOption>(content)->SetCriterion(criterion);
}

} // namespace

void FilterBar::Registration()
{
    FilterControl::Registration();
    btnExpandFilters->Clicked.Subscribe(this, [this] { TogglePanel(FilterPanel); });
    btnExpandOptions->Clicked.Subscribe(this, [this] { TogglePanel(OrderingPanel); });
    btnFilterClear->Clicked.Subscribe(this, [this] { Change(FilterRules::Reset); });
}

void FilterBar::OnShown()
{
    FilterControl::OnShown();
    const bool isTutorialFinished = TutorialFlags::Instance()->IsMainTutorial();
    btnExpandFilters->SetInteractable(isTutorialFinished);
    btnExpandOptions->SetInteractable(isTutorialFinished);
}

void FilterBar::Draw()
{
    DrawChips();
    DrawChosenOrdering();
}

void FilterBar::DrawChips()
{
    std::vector<FilterCriterion> active = FilterRules::Active(Filter());
    // Criteria compare by kind, label, key and club id, and in order. A change that leaves them
    // alike, such as a new ordering, keeps the existing chip views.
    if (active == _chips)
        return;
    _chips = std::move(active);
    SetNumberOfFilters(int(_chips.size()));
    DestroyChildren(chipContent);
    for (const FilterCriterion& criterion : _chips)
        Templates::Instance()->Create<ViewFilterSummaryDetails>(chipContent)->SetCriterion(criterion);
}

void FilterBar::DrawChosenOrdering()
{
    for (const OrderingOption& option : Orderings)
        if (Filter().sortBy == option.key)
            btnExpandOptions->SetText(FilterRules::OrderingLabel(Filter(), option));
}

void FilterBar::TogglePanel(Panel panel)
{
    // Asking for the open panel folds it: with FilterPanel open, FilterPanel gives NoPanel, and
    // neither build below runs.
    SetUnfolded(Unfolded() == panel ? NoPanel : panel);
    // The price buttons stand for the whole panel, as BuildFilters makes them along with the rest.
    // PriceRanges is not empty, so a later unfolding adds no duplicates.
    if (Unfolded() == FilterPanel && priceContent->childItems().isEmpty())
        BuildFilters();
    if (Unfolded() == OrderingPanel && orderingContent->childItems().isEmpty())
        BuildOrderings();
}

void FilterBar::BuildFilters()
{
    Log::Info("OnGetTeamsOfSuperLeagueResponse");
    for (const DataTeamOfSuperLeague& club : EnvironmentVariable::Instance()->Teams())
        Templates::Instance()->Create<ViewFilterTeam>(teamContent)->SetData(club);
    AddFilterButtons(priceContent, FilterCriterion::FilterByWeeklyPriceRange);
    AddFilterButtons(specialContent, FilterCriterion::FilterBySpecial);
    AddFilterButtons(exclusionContent, FilterCriterion::ShowInjured);
    AddFilterButtons(exclusionContent, FilterCriterion::ShowGrounded);
}

void FilterBar::BuildOrderings()
{
    // QLatin1String makes this compare characters, not the addresses of literals. Coach lists go
    // without the captain ordering, in step with PrepareForList, which replaces that key.
    for (const OrderingOption& option : Orderings)
        if (!List()->CoachList() || QLatin1String(option.key) != SortKeys::Captain)
            Templates::Instance()->Create<ViewFootballerSelectOrdering>(orderingContent)->SetOption(option);
}

} // namespace kestrova
