/*
 * Keeps the rules by which criteria and orderings read and change a filter. Offered builds the
 * criteria that exist, IsIn tests one against a filter, and Active joins the two to find what the
 * chips show. Toggle, Reset, ChooseOrdering and PrepareForList write to the filter they are given
 * and leave reloading to the caller.
 */
#include "screens/footballer_list/filters/FilterRules.h"

#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"

#include <span>

namespace kestrova {

namespace {

/// The server takes no clubs at all, not an empty list, to mean every club.
void RemoveClubs(ListFilter& filter, const std::function<bool(const Guid&)>& isRemoved)
{
    if (filter.filterByTeamIds)
        std::erase_if(*filter.filterByTeamIds, isRemoved);
    // Taking the last club out leaves an empty list, which is dropped here: {A} without A becomes
    // no list.
    if (Items(filter.filterByTeamIds).empty())
        filter.filterByTeamIds.reset();
}

std::vector<FilterCriterion> CriteriaOf(FilterCriterion::Kind kind, std::span<const FilterOption> options)
{
    std::vector<FilterCriterion> criteria;
    for (const FilterOption& option : options)
        criteria.push_back({kind, Language::GetValue(option.labelKey), option.key});
    return criteria;
}

void OrderBy(ListFilter& filter, const char* key, int order)
{
    filter.sortBy = key;
    filter.order = order;
}

} // namespace

bool FilterCriterion::IsIn(const ListFilter& filter) const
{
    switch (kind) {
    case Team:
        return std::ranges::count(Items(filter.filterByTeamIds), teamId) > 0;
    case FilterByWeeklyPriceRange:
        return filter.filterByWeeklyPriceRange == key;
    case FilterBySpecial:
        return filter.filterBySpecial == key;
    case ShowInjured:
        // The criterion is "hide the injured", so it is in the filter when the flag to show them
        // is off. ShowGrounded works the same way.
        return !filter.showInjured;
    case ShowGrounded:
        return !filter.showGrounded;
    }
    return false;
}

void FilterCriterion::Toggle(ListFilter& filter) const
{
    // Read before anything is written, since each case below decides by the earlier state.
    const bool wasIn = IsIn(filter);
    switch (kind) {
    case Team:
        if (wasIn)
            return RemoveClubs(filter, [this](const Guid& id) { return id == teamId; });
        // Makes sure there is a list to add to: an absent one becomes an empty one, and an
        // existing one keeps its clubs.
        filter.filterByTeamIds = Items(filter.filterByTeamIds);
        filter.filterByTeamIds->push_back(teamId);
        break;
    case FilterByWeeklyPriceRange:
        // With "0-5" in the filter, toggling "5-7.5" finds wasIn false and overwrites the key;
        // toggling "5-7.5" again clears it.
        filter.filterByWeeklyPriceRange = wasIn ? OptionalText() : key;
        break;
    case FilterBySpecial:
        filter.filterBySpecial = wasIn ? OptionalText() : key;
        break;
    case ShowInjured:
        // The flag is the reverse of the criterion. If the injured are shown, wasIn is false and
        // the flag turns false, which hides them; the next toggle sets it to true.
        filter.showInjured = wasIn;
        break;
    case ShowGrounded:
        filter.showGrounded = wasIn;
        break;
    }
}

FilterCriterion FilterRules::ForClub(const DataTeamOfSuperLeague& club)
{
    return {.kind = FilterCriterion::Team, .label = Text(club.Name), .teamId = club.Id};
}

std::vector<FilterCriterion> FilterRules::Offered(FilterCriterion::Kind kind)
{
    switch (kind) {
    case FilterCriterion::FilterByWeeklyPriceRange:
        return CriteriaOf(kind, PriceRanges);
    case FilterCriterion::FilterBySpecial:
        return CriteriaOf(kind, SpecialFilters);
    case FilterCriterion::ShowInjured:
        return {{kind, Language::GetValue("TXT_PLAYER_SELECTION_HIDE_INJURED")}};
    case FilterCriterion::ShowGrounded:
        return {{kind, Language::GetValue("TXT_PLAYER_SELECTION_HIDE_GROUNDED")}};
    case FilterCriterion::Team:
        break;
    }
    // Only Team comes this far. Its criteria follow the clubs held now, so they can differ from
    // one call to the next.
    std::vector<FilterCriterion> clubs;
    std::ranges::transform(EnvironmentVariable::Instance()->Teams(), std::back_inserter(clubs), ForClub);
    return clubs;
}

std::vector<FilterCriterion> FilterRules::Active(const ListFilter& filter)
{
    using enum FilterCriterion::Kind;
    std::vector<FilterCriterion> active;
    // This order is that of the chips. Since it goes through what is offered, a club id in the
    // filter that is not among the present clubs yields no chip.
    for (const auto kind : {FilterByWeeklyPriceRange, FilterBySpecial, ShowInjured, ShowGrounded, Team})
        for (FilterCriterion& criterion : Offered(kind))
            if (criterion.IsIn(filter))
                active.push_back(std::move(criterion));
    return active;
}

void FilterRules::PrepareForList(ListFilter& filter, const std::vector<DataTeamOfSuperLeague>& clubs, bool coachList)
{
    if (filter.searchByFullName)
        filter.searchByFullName->clear();
    // Without the season's clubs there is no telling who has left.
    if (!clubs.empty())
        RemoveClubs(filter, [&](const Guid& id) { return !std::ranges::count(clubs, id, &DataTeamOfSuperLeague::Id); });
    // Runs before the coach rule below, which then meets a filter that has an ordering. Without a
    // sort key, the list starts with the highest price.
    if (Text(filter.sortBy).isEmpty())
        OrderBy(filter, SortKeys::Price, OrderDescending);
    if (coachList && filter.sortBy == SortKeys::Captain)
        OrderBy(filter, SortKeys::Name, OrderAscending);
}

void FilterRules::Reset(ListFilter& filter)
{
    // The name search, position and page are left alone. The ordering becomes the name, ascending,
    // not the price that PrepareForList falls back on.
    filter.filterByTeamIds.reset();
    filter.filterByWeeklyPriceRange.reset();
    filter.filterBySpecial.reset();
    filter.showInjured = true;
    filter.showGrounded = true;
    filter.showInfectedWithCovid = false;
    OrderBy(filter, SortKeys::Name, OrderAscending);
}

void FilterRules::ChooseOrdering(ListFilter& filter, const OrderingOption& option)
{
    // Any order other than ascending turns to ascending. With the price chosen and descending,
    // choosing it again gives 0; choosing the name instead ignores this value and takes its own
    // firstOrder.
    const int turned = filter.order == OrderAscending ? OrderDescending : OrderAscending;
    OrderBy(filter, option.key, option.hasDirection && filter.sortBy == option.key ? turned : option.firstOrder);
}

QString FilterRules::OrderingLabel(const ListFilter& filter, const OrderingOption& option)
{
    const QString name = Language::GetValue(option.labelKey);
    // An ordering that is not the chosen one shows no direction, because filter.order belongs to
    // the chosen one.
    if (!option.hasDirection || filter.sortBy != option.key)
        return name;
    return name + ": " +
           Language::GetValue(filter.order == OrderAscending ? "TXT_PLAYER_SELECTION_ORDER_ASCENDING_STRING"
                                                             : "TXT_PLAYER_SELECTION_ORDER_DESCENDING_STRING");
}

} // namespace kestrova
