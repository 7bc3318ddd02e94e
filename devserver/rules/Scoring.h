#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/season/Season.h"

namespace kestrova::devserver {

struct Badge
{
    int id;
    int points;
    const char* picture;
};

std::span<const Badge> Badges();

// What a squad scored in its week. All zero for a week that is not played yet.
struct SquadScore
{
    int index = 0;
    int members = 0; // the footballers who count, and the coach
    int coach = 0;
    int captains = 0;
    int saved = 0;
    int noCards = 0;
    std::map<int, int> substitutions; // by slot: -1 taken out, 1 brought in
    std::vector<Badge> badges;

    // A week's points, as every screen shows them. Badges bring points of their own, which are not among them.
    int Total() const { return members + captains + saved + noCards; }
    int BadgePoints() const;
};

// With the protection card, cards cost nothing.
int ProtectedPoints(const Tally& tally);

SquadScore ScoreSquad(const Account& account, const Season& season, int week, int index);
// The better of the week's two squads.
SquadScore ScoreWeek(const Account& account, const Season& season, int week);
// The points of the badges won in the week: the counting squad's and the one-on-one tournament's dare badge.
int WeekBadgePoints(const Account& account, const Season& season, int week);
// The weeks' points and the points of the badges won in them: what a season's totals and ranks count.
int PointsBetween(const Account& account, const Season& season, int firstWeek, int lastWeek);

// The imagined field of players that every ranking places a team in, as one ordering, so that the rows of a list and
// a player's own place agree: the points that a place earns over so many weeks, falling from place 1 to the last.
inline constexpr int FieldSize = 9'000;
int FieldPoints(int place, int weeks);
// The place that so many points earn: after every place of the field that earns more. 0 without points.
int RankingFor(int points, int weeks);

} // namespace kestrova::devserver
