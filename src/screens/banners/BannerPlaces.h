#pragma once

#include "protocol/Enumerations.h"

#include <functional>
#include <variant>
#include <vector>

namespace kestrova {

/// A banner place of a list, and the row, counted from 1, after which its banner stands.
struct BannerSlot
{
    int afterRow = 0;
    BannerTypes place{};
};

/// How a list mixes banners into its rows.
struct BannerRule
{
    std::vector<BannerSlot> banners;
    /// False where a banner stands before a row: then a banner never ends the list.
    bool mayEndList = true;
    /// No banner is added once this many banner cells have been handed out; 0 for no limit.
    int handOutLimit = 0;
};

/// A cell of a list with banners: the index of a row, or a banner's place.
using BannerCell = std::variant<std::size_t, BannerTypes>;

/// The cells of `rows` rows, with the rule's banners among them. `shows` says whether a place has a banner to show
/// now; `handedOut` counts the banner cells that the list has handed out so far.
std::vector<BannerCell> PlaceBanners(std::size_t rows, const BannerRule& rule,
                                     const std::function<bool(BannerTypes)>& shows, int handedOut = 0);

/// Appends `rows` to a list's entries, with an entry made by `banner` from each place that the cells put among them.
template <typename Entry, typename Row, typename MakeBanner>
void AppendWithBanners(std::vector<Entry>& entries, const std::vector<Row>& rows, const std::vector<BannerCell>& cells,
                       MakeBanner banner)
{
    for (const BannerCell& cell : cells) {
        if (const auto* row = std::get_if<std::size_t>(&cell))
            entries.emplace_back(rows.at(*row));
        else
            entries.emplace_back(banner(std::get<BannerTypes>(cell)));
    }
}

} // namespace kestrova
