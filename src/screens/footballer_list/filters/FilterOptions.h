/*
 * Holds the fixed tables from which the filter and ordering buttons are made, each entry pairing a
 * key for the request with the key of its label. FilterRules turns the filter tables into
 * criteria, while the ordering buttons take their entries directly. The order of entries is the
 * order of the buttons.
 */
#pragma once

#include <array>

// What the footballer list offers to narrow and order by. The keys are the server's.
namespace kestrova {

namespace SortKeys {
// These keys have names because code outside the table sets them or compares with them; the other
// orderings are known by their table entry alone.
inline constexpr auto Price = "weeklyPrice";
inline constexpr auto WeeklyPoints = "weeklyPoints";
inline constexpr auto Captain = "mostElectedCaptain";
inline constexpr auto Name = "firstName";
} // namespace SortKeys

// ChooseOrdering swaps these two values to turn a list round.
inline constexpr int OrderAscending = 0;
inline constexpr int OrderDescending = 1;

struct FilterOption
{
    const char* key;
    const char* labelKey;
};

// An entry that names just its two keys starts descending and can be turned round, as Price does.
struct OrderingOption
{
    const char* key;
    const char* labelKey;
    /// The direction in which choosing it orders the list.
    int firstOrder = OrderDescending;
    /// Whether choosing it again turns the list round.
    bool hasDirection = true;
};

// A key goes into the filter as it stands, and IsIn finds the chosen range by comparing the whole
// text.
inline constexpr std::array PriceRanges{FilterOption{"0-5", "TXT_PLAYER_SELECTION_PRICE_LOWEST"},
                                        FilterOption{"5-7.5", "TXT_PLAYER_SELECTION_PRICE_LOW"},
                                        FilterOption{"7.5-10", "TXT_PLAYER_SELECTION_PRICE_HIGH"},
                                        FilterOption{"10-99", "TXT_PLAYER_SELECTION_PRICE_HIGHEST"}};

inline constexpr std::array SpecialFilters{FilterOption{"affordable", "TXT_PLAYER_SELECTION_SPECIAL_AFFORDABLE"},
                                           FilterOption{"inForm", "TXT_PLAYER_SELECTION_SPECIAL_IN_FORM"},
                                           FilterOption{"differential", "TXT_PLAYER_SELECTION_SPECIAL_DIFFERENTIAL"},
                                           FilterOption{"homeMatch", "TXT_PLAYER_SELECTION_SPECIAL_HOME"},
                                           FilterOption{"awayMatch", "TXT_PLAYER_SELECTION_SPECIAL_AWAY"}};

// The first entry is also what an ordering button holds until SetOption is called, so this table
// must not become empty. Captain has no direction: choosing it again leaves it ascending.
inline constexpr std::array Orderings{
    OrderingOption{SortKeys::Price, "TXT_PLAYER_SELECTION_ORDER_PRICE"},
    OrderingOption{SortKeys::Name, "TXT_PLAYER_SELECTION_ORDER_NAME", OrderAscending},
    OrderingOption{"totalPoint", "TXT_PLAYER_SELECTION_ORDER_TOTAL_POINTS"},
    OrderingOption{SortKeys::WeeklyPoints, "TXT_PLAYER_SELECTION_ORDER_WEEKLY_POINTS"},
    OrderingOption{"preferenceRate", "TXT_PLAYER_SELECTION_ORDER_PREFERENCE"},
    OrderingOption{"kestrovaEndex", "TXT_PLAYER_SELECTION_ORDER_INDEX"},
    OrderingOption{"form", "TXT_PLAYER_SELECTION_ORDER_FORM"},
    OrderingOption{SortKeys::Captain, "TXT_PLAYER_SELECTION_ORDER_CAPTAIN", OrderAscending, false}};

} // namespace kestrova
