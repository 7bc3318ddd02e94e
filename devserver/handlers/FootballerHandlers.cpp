/*
 * Lists footballers and coaches with filters, sorting and pages, and suggests footballers in form
 * for the current week. ListPage does the work for both lists: it picks members by role, passes
 * them through IsListed, sorts them and turns one page into rows. Suggestions reuse the same sort
 * by form. The whole of it reads the season and the request without changing either.
 */
#include "core/Culture.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/MemberViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"

#include <QCollator>

namespace kestrova::devserver {

namespace {

constexpr std::size_t PageSize = 50;
constexpr std::size_t SuggestionsPerRole = 3;

using ListParams = SendDataGetPlayerListParams;

// A range is "MIN-MAX" in millions, both ends included.
bool InPriceRange(const Member& member, const QString& range)
{
    // For "5-10" a price of 7,500,000 becomes 7.5 and passes. "5-" and "5" have no upper end, and
    // an empty range reads as 0 with no upper end, so it limits nothing.
    const double millions = double(member.price) / 1e6;
    const QString highest = range.section('-', 1);
    return millions >= range.section('-', 0, 0).toDouble() && (highest.isEmpty() || millions <= highest.toDouble());
}

// An empty or unknown filter lets everyone through. The budget for "affordable" is the one sent in
// the request, so no account is needed.
bool PassesSpecialFilter(const Season& season, const Member& member, const ListParams& params)
{
    const QString filter = Text(params.filterBySpecial);
    if (filter == "affordable")
        return member.price <= params.RemainingBudget;
    if (filter == "inForm")
        return FormOf(season, member) >= 4;
    if (filter == "differential")
        return FormOf(season, member) >= 3 && PreferenceOf(season, member) < 8;
    if (filter == "homeMatch" || filter == "awayMatch") {
        const Match* match = season.MatchOf(member.club, season.CurrentWeek());
        // Compares two truths: for "awayMatch" the right side is false, so the club must not be
        // the home side. A club without a match this week passes neither filter.
        return match && (match->home == member.club) == (filter == "homeMatch");
    }
    return true;
}

// A flag admits its own state and nothing else; a member in none of the three states passes
// whatever the flags say.
bool PassesFlags(Fitness fitness, const ListParams& params)
{
    return (params.showInjured || fitness != Fitness::Injured) &&
           (params.showGrounded || fitness != Fitness::Suspended) &&
           (params.showNonElectable || fitness != Fitness::Resting);
}

bool IsListed(const Season& season, const Member& member, const ListParams& params)
{
    // An empty list of clubs means no limit on clubs, just as an empty search text below means no
    // limit on names.
    const auto& clubs = Items(params.filterByTeamIds);
    return (clubs.empty() || std::ranges::count(clubs, IdOf(IdKind::Club, member.club)) > 0) &&
           InPriceRange(member, Text(params.filterByWeeklyPriceRange)) &&
           PassesFlags(season.FitnessOf(member, season.CurrentWeek()), params) &&
           PassesSpecialFilter(season, member, params) &&
           (Text(params.searchByFullName).isEmpty() ||
            Culture::Folded(member.name).contains(Culture::Folded(*params.searchByFullName)));
}

// An unknown or empty key falls through to the price. "mostElectedCaptain" is negated for its
// ascending order: a preference of 10 at 8,000,000 gives -80,000,000 and comes before 5 at
// 9,000,000 with -45,000,000.
double SortValue(const Season& season, const Member& member, const QString& key)
{
    if (key == "weeklyPoints")
        return season.RecentPoints(member, 1);
    if (key == "totalPoint")
        return season.RecentPoints(member, Season::WeekCount);
    if (key == "preferenceRate")
        return PreferenceOf(season, member);
    if (key == "kestrovaEndex")
        return IndexOf(season, member);
    if (key == "form")
        return FormOf(season, member);
    // This order has no direction: the client always asks for it ascending, and expects the favourite first.
    if (key == "mostElectedCaptain")
        return -PreferenceOf(season, member) * double(member.price);
    return double(member.price);
}

void SortMembers(std::vector<const Member*>& members, const Season& season, const QString& key, bool descending)
{
    // Sized for the whole season and not for the filtered list, because it is filled and read by
    // member->index. Values are worked out once here instead of in each comparison.
    std::vector<double> values(season.Members().size());
    for (const Member* member : members)
        values[member->index] = SortValue(season, *member, key);
    const QCollator collator{QLocale(QLocale::Turkish)};
    const bool byName = key == "firstName";
    std::ranges::sort(members, [&](const Member* first, const Member* second) {
        // Swapping keeps the order strict, whereas negating the result would put equal members
        // before each other both ways. It turns ties round too: of indexes 3 and 7 with equal
        // values, ascending puts 7 first and descending 3.
        if (descending)
            std::swap(first, second);
        if (byName)
            return collator.compare(first->name, second->name) < 0;
        // Ties go by index, so that pages never overlap.
        return std::pair(values[first->index], second->index) < std::pair(values[second->index], first->index);
    });
}

std::vector<ReceiveDataPlayer> ListPage(const World& world, const ListParams& params, bool coaches)
{
    // Applies to footballers; for coaches the position is ignored.
    const QString position = Text(params.positionType);
    std::vector<const Member*> members;
    for (const Member& member : world.season.Members()) {
        const bool hasRole =
            coaches ? member.role == Role::Coach
                    : member.role != Role::Coach && (position.isEmpty() || position == RoleName(member.role));
        if (hasRole && IsListed(world.season, member, params))
            members.push_back(&member);
    }
    SortMembers(members, world.season, Text(params.sortBy), params.order == 1);

    std::vector<ReceiveDataPlayer> rows;
    // A page below 1 counts as the first. With 120 members, page 3 starts at 100 and holds 20
    // rows, and page 4 starts past the end, so the loop adds none.
    const std::size_t first = std::size_t(std::max(params.page, 1) - 1) * PageSize;
    for (std::size_t place = first; place < std::min(first + PageSize, members.size()); ++place)
        rows.push_back(ListRow(world, *members[place]));
    return rows;
}

void ListFootballers(const Call<Opcodes::GetPlayerList>& call)
{
    call.Answer(ListPage(call.world, call.request, false));
}

void ListCoaches(const Call<Opcodes::GetCoachList>& call)
{
    call.Answer(ListPage(call.world, call.request, true));
}

// Needs a match of the member's club in the current week, since the result of MatchOf is
// dereferenced.
DataPlayerSuggestion Suggestion(const World& world, const Member& member)
{
    const Season& season = world.season;
    const Match& match = *season.MatchOf(member.club, season.CurrentWeek());
    ReceiveDataGetSquadPlayer player = SquadPlayerRecord(world, member, season.CurrentWeek());
    // As in the list: the open week has no points yet, so they are last week's.
    player.weeklyPoint = season.RecentPoints(member, 1);
    return {player,
            DataMatchForSuggestion{season.TablePlace(member.club), season.TablePlace(match.Opponent(member.club)),
                                   CrestOf(world, match.home), CrestOf(world, match.away)}};
}

// The fit footballers in the best form, of different clubs within each role.
void SuggestFootballers(const Call<Opcodes::GetPlayerSuggestions>& call)
{
    const Season& season = call.world.season;
    if (season.IsOver())
        return call.Refuse(PlayerSuggestionErrorCodes::SuggestPlayersNotFound);
    std::vector<const Member*> fit;
    for (const Member& member : season.Members()) {
        if (member.role != Role::Coach && season.FitnessOf(member, season.CurrentWeek()) == Fitness::Fit)
            fit.push_back(&member);
    }
    // Best form first, so the loop below can simply take members as they come.
    SortMembers(fit, season, "form", true);

    DataPlayerSuggestionResponse response;
    std::map<Role, std::set<int>> clubsByRole;
    for (const Member* member : fit) {
        std::set<int>& clubs = clubsByRole[member->role];
        // The size is tested before the insert, so a full role takes no more clubs. If a role's
        // best are from clubs 2, 2, 5 and 7, the second is passed over because its club is already
        // in the set, and the other three are taken.
        if (clubs.size() < SuggestionsPerRole && clubs.insert(member->club).second)
            response.Players->push_back(Suggestion(call.world, *member));
    }
    response.Config = {call.Say("Haftanın önerileri", "This week's picks"),
                       call.Say("Formda futbolcuları kadrona ekle.", "Add the footballers in form to your squad."),
                       call.world.Picture("backdrops/ball-lime")};
    call.Answer(response);
}

} // namespace

// Added as public, so these handlers must not use User(), which dereferences the connection's
// account and is meant for the signed-in.
void AddFootballerHandlers(Router& router)
{
    router.AddPublic(ListFootballers);
    router.AddPublic(ListCoaches);
    router.AddPublic(SuggestFootballers);
}

} // namespace kestrova::devserver
