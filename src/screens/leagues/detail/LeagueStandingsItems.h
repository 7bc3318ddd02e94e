#pragma once

#include "protocol/records/LeagueRecords.h"
#include "screens/banners/BannerPlaces.h"

#include <set>
#include <variant>

namespace kestrova {

/// A banner's place between the rows of the standings.
struct LeagueBannerItem
{
    BannerTypes BannerType{};
    QString DynamicBannerId;
};

/// A member's row or a banner.
using LeagueDetailItem = std::variant<ReceiveDataLeagueDetailView, LeagueBannerItem>;

/// What the standings list shows, in order: the members of the pages come so far, and the banners among them.
class LeagueStandingsItems
{
public:
    const std::vector<LeagueDetailItem>& All() const { return _items; }
    const LeagueDetailItem& At(int index) const { return _items.at(std::size_t(index)); }
    bool IsBanner(int index) const { return std::holds_alternative<LeagueBannerItem>(At(index)); }

    /// Appends a page's rows, with banners where the rule puts them, the user's country allows them and the league
    /// has one of the place: a sponsored league its sponsor's only, any other the generic ones.
    void AddPage(const std::vector<ReceiveDataLeagueDetailView>& rows, const BannerRule& rule,
                 const std::optional<MySponsoredLeague>& sponsor);
    /// The list has handed out a banner cell; the rule's limit counts them until the next Clear().
    void BannerHandedOut() { ++_bannersHandedOut; }
    void Clear();

    /// The integer average of the points of the members listed.
    int Average() const;
    /// Those of `members` who are listed, in the list's order.
    std::vector<Guid> Listed(const std::set<Guid>& members) const;

private:
    std::vector<LeagueDetailItem> _items;
    int _bannersHandedOut = 0;
};

} // namespace kestrova
