/*
 * Builds the one ordered list of member rows and banners that the standings scroll through, page
 * by page. Average() and Listed() walk the same list and skip the banners.
 */
#include "screens/leagues/detail/LeagueStandingsItems.h"

#include "user/UserManager.h"

namespace kestrova {

namespace {

// With a sponsor, the banner must carry the sponsor's id as well as the type; without one, the
// type is enough.
bool HasThatBannerType(BannerTypes type, const std::optional<MySponsoredLeague>& sponsor)
{
    const auto& banners = UserManager::Instance()->DataBannerSource();
    return std::ranges::any_of(banners, [&](const DataBannerSource& banner) {
        return banner.BannerType == type && (!sponsor || banner.DynamicBannerId == sponsor->SponsorBannerID);
    });
}

} // namespace

void LeagueStandingsItems::AddPage(const std::vector<ReceiveDataLeagueDetailView>& rows, const BannerRule& rule,
                                   const std::optional<MySponsoredLeague>& sponsor)
{
    // An unknown country permission counts as a no, and the page then gets no banners.
    const bool countryAllowed = UserManager::Instance()->IsCountryAllowed().value_or(false);
    const QString bannerId = sponsor ? Text(sponsor->SponsorBannerID) : QString();
    const auto shows = [countryAllowed, &sponsor](BannerTypes place) {
        return countryAllowed && HasThatBannerType(place, sponsor);
    };
    // The limit works on the banner cells handed out so far, not on the banners that earlier pages
    // placed.
    AppendWithBanners(_items, rows, PlaceBanners(rows.size(), rule, shows, _bannersHandedOut),
                      [&bannerId](BannerTypes place) {
                          return LeagueBannerItem{place, bannerId};
                      });
}

void LeagueStandingsItems::Clear()
{
    _items.clear();
    _bannersHandedOut = 0;
}

int LeagueStandingsItems::Average() const
{
    int total = 0;
    int count = 0;
    for (const LeagueDetailItem& item : _items) {
        if (const auto* member = std::get_if<ReceiveDataLeagueDetailView>(&item)) {
            total += int(member->UserPoint);
            ++count;
        }
    }
    // The division drops the remainder: 10, 20 and 25 points give 55 / 3 = 18. A list without
    // members gives 0, which also avoids a division by zero.
    return count == 0 ? 0 : total / count;
}

std::vector<Guid> LeagueStandingsItems::Listed(const std::set<Guid>& members) const
{
    std::vector<Guid> listed;
    for (const LeagueDetailItem& item : _items)
        if (const auto* member = std::get_if<ReceiveDataLeagueDetailView>(&item);
            member && members.contains(member->Id))
            listed.push_back(member->Id);
    return listed;
}

} // namespace kestrova
