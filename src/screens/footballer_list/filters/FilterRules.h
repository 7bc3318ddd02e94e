#pragma once

#include "protocol/records/SquadRecords.h"
#include "screens/footballer_list/filters/FilterOptions.h"

namespace kestrova {

struct DataTeamOfSuperLeague;

using ListFilter = SendDataGetPlayerListParams;

/// One way of narrowing the list, which a filter has or has not: a club, a price range, a special filter, or leaving
/// some footballers out.
struct FilterCriterion
{
    enum Kind
    {
        Team,
        FilterByWeeklyPriceRange,
        FilterBySpecial,
        ShowInjured,
        ShowGrounded
    };

    bool IsIn(const ListFilter& filter) const;
    /// A filter holds one price range and one special filter at most, so those replace their predecessor.
    void Toggle(ListFilter& filter) const;

    bool operator==(const FilterCriterion&) const = default;

    Kind kind = Team;
    QString label{};
    QString key{};
    Guid teamId{};
};

/// What the controls of the footballer list do to its filter.
namespace FilterRules {

FilterCriterion ForClub(const DataTeamOfSuperLeague& club);
/// All that the list offers of a kind; for Team, the season's clubs.
std::vector<FilterCriterion> Offered(FilterCriterion::Kind kind);
std::vector<FilterCriterion> Active(const ListFilter& filter);

/// Fits a filter kept from earlier to a new list: no name search, no clubs that left the league, an ordering that the
/// list has.
void PrepareForList(ListFilter& filter, const std::vector<DataTeamOfSuperLeague>& clubs, bool coachList);
void Reset(ListFilter& filter);

void ChooseOrdering(ListFilter& filter, const OrderingOption& option);
/// The option's name, with the direction if it orders the list.
QString OrderingLabel(const ListFilter& filter, const OrderingOption& option);

} // namespace FilterRules

} // namespace kestrova
