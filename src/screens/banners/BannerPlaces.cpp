/*
 * Walks the rows once and puts each matching banner right behind its row.
 */
#include "screens/banners/BannerPlaces.h"

namespace kestrova {

std::vector<BannerCell> PlaceBanners(std::size_t rows, const BannerRule& rule,
                                     const std::function<bool(BannerTypes)>& shows, int handedOut)
{
    const bool limitReached = rule.handOutLimit > 0 && handedOut >= rule.handOutLimit;
    std::vector<BannerCell> cells;
    for (std::size_t row = 0; row < rows; ++row) {
        cells.emplace_back(row);
        const bool last = row + 1 == rows;
        // The row is already in place, so only banners are skipped: of 4 rows, a slot after row 4
        // needs mayEndList.
        if (limitReached || (last && !rule.mayEndList))
            continue;
        for (const BannerSlot& slot : rule.banners)
            if (std::size_t(slot.afterRow) == row + 1 && shows(slot.place))
                cells.emplace_back(slot.place);
    }
    return cells;
}

} // namespace kestrova
