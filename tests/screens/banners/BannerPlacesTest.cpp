#include "screens/banners/BannerPlaces.h"

#include <gtest/gtest.h>

namespace kestrova {

namespace {

constexpr BannerTypes First = BannerTypes::LeaguesDetailFirstBanner;
constexpr BannerTypes Second = BannerTypes::LeaguesDetailSecondBanner;

/// The cells written short: a row as its number counted from 1, a banner as 'a' or 'b'.
std::string Written(const std::vector<BannerCell>& cells)
{
    std::string text;
    for (const BannerCell& cell : cells)
        if (const auto* row = std::get_if<std::size_t>(&cell))
            text += std::to_string(*row + 1) + ' ';
        else
            text += std::get<BannerTypes>(cell) == First ? "a " : "b ";
    return text;
}

} // namespace

TEST(BannerPlaces, BannersStandAfterTheirRowsWhereTheRuleAndThePlaceAllow)
{
    const std::vector<BannerSlot> places{{3, First}, {7, Second}};
    const auto both = [](BannerTypes) { return true; };
    const auto onlySecond = [](BannerTypes place) { return place == Second; };
    struct Case
    {
        std::size_t rows;
        BannerRule rule;
        std::function<bool(BannerTypes)> shows;
        int handedOut;
        std::string cells;
    };
    const Case cases[] = {
        {2, {places}, both, 0, "1 2 "},
        {3, {places}, both, 0, "1 2 3 a "},
        {8, {places}, both, 0, "1 2 3 a 4 5 6 7 b 8 "},
        {8, {places}, onlySecond, 0, "1 2 3 4 5 6 7 b 8 "},
        // A banner that stands before a row needs that row.
        {3, {places, false}, both, 0, "1 2 3 "},
        {7, {places, false}, both, 0, "1 2 3 a 4 5 6 7 "},
        // Counted against the cells handed out before this page; a page does not count its own.
        {8, {places, true, 2}, both, 1, "1 2 3 a 4 5 6 7 b 8 "},
        {8, {places, true, 2}, both, 2, "1 2 3 4 5 6 7 8 "},
        {0, {places}, both, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(PlaceBanners(c.rows, c.rule, c.shows, c.handedOut)), c.cells)
            << c.rows << " rows, " << c.handedOut << " handed out";
}

TEST(BannerPlaces, TheEntriesTakeTheRowsInOrderAndTheBannersThatTheCellsName)
{
    const std::vector<int> rows{10, 20, 30, 40};
    std::vector<int> entries{1};
    AppendWithBanners(entries, rows, PlaceBanners(rows.size(), {{{2, First}}}, [](BannerTypes) { return true; }),
                      [](BannerTypes place) { return -int(place); });
    EXPECT_EQ(entries, (std::vector<int>{1, 10, 20, -int(First), 30, 40}));
}

} // namespace kestrova
