/*
 * Scores squads for played weeks and turns points into a place in the field. ScoreSquad has
 * Substitute settle the bench first, then adds up the tallies of those who count, and the bonuses
 * and badges come last because they depend on these sums. ScoreWeek picks the better of two
 * squads, PointsBetween sums weeks, and RankingFor searches the curve of FieldPoints for a place.
 * Nothing is stored, so a score follows the account and the season at each call.
 */
#include "devserver/rules/Scoring.h"

#include "devserver/rules/SquadRules.h"
#include "devserver/rules/Tournaments.h"

#include <cmath>

namespace kestrova::devserver {

namespace {

constexpr int SaveBonus = 5;
constexpr int NoCardBonus = 2;

// A starter who did not play gives way to the substitute of his role, or else to the golden substitute.
std::map<int, int> Substitute(const Squad& squad, const Season& season)
{
    const auto played = [&](const Pick& pick) {
        return season.WeekTally(season.Members()[pick.member], squad.week).Played();
    };
    // Maps a slot to -1 for a starter taken out and to 1 for a substitute brought on; slots
    // without a change are absent.
    std::map<int, int> substitutions;
    for (const Pick& starter : squad.picks) {
        if (starter.slot >= FirstBenchSlot || played(starter))
            continue;
        // The bench has one slot for each role, in the order of the enum's values, and the golden
        // slot is tried after it.
        for (const int slot : {FirstBenchSlot + static_cast<int>(season.Members()[starter.member].role), GoldenSlot}) {
            const auto substitute = std::ranges::find(squad.picks, slot, &Pick::slot);
            // The emplace must stay last: it claims the substitute, and it fails if he has already
            // come on. With two defenders missing, the first gets the bench defender and the
            // second falls through to the golden substitute.
            if (substitute != squad.picks.end() && played(*substitute) && substitutions.emplace(slot, 1).second) {
                substitutions[starter.slot] = -1;
                break;
            }
        }
    }
    return substitutions;
}

std::vector<Badge> AwardBadges(const SquadScore& score, const Tally& team, bool captainScored)
{
    // Matched to Badges() by position, so both lists must keep the same order and length. The
    // first badge comes with any scored squad.
    const bool earned[] = {true,
                           captainScored,
                           score.noCards > 0,
                           team.Count(Deed::HatTrick) > 0,
                           team.Count(Deed::CleanSheet) >= 3,
                           score.Total() >= 80};
    std::vector<Badge> badges;
    for (size_t index = 0; index < Badges().size(); ++index) {
        if (earned[index])
            badges.push_back(Badges()[index]);
    }
    return badges;
}

} // namespace

std::span<const Badge> Badges()
{
    static constexpr Badge All[] = {{13, 1, "badges/shirt-lime"},   {7, 2, "badges/captain-gold"},
                                    {15, 2, "badges/check-sky"},    {8, 5, "badges/ball-coral"},
                                    {6, 3, "badges/shield-violet"}, {12, 5, "badges/trophy-gold"}};
    return All;
}

int SquadScore::BadgePoints() const
{
    int points = 0;
    for (const Badge& badge : badges)
        points += badge.points;
    return points;
}

// Card points are part of the total as a negative number, so subtracting them gives them back: a
// total of 4 with -2 for cards becomes 6.
int ProtectedPoints(const Tally& tally)
{
    return tally.Total() - tally.CardPoints();
}

SquadScore ScoreSquad(const Account& account, const Season& season, int week, int index)
{
    SquadScore score;
    score.index = index;
    const Squad* squad = account.FindSquad(week, index);
    if (!squad || !season.IsPlayed(week))
        return score;

    const bool isProtected = account.Holds(JokerRewardTypes::ProtectionCard, week);
    score.substitutions = Substitute(*squad, season);
    Tally team;
    bool captainScored = false;
    for (const Pick& pick : squad->picks) {
        // Skips a starter who is in the map and a bench player who is not: both sides are true for
        // the one, both false for the other.
        if ((pick.slot < FirstBenchSlot) == score.substitutions.contains(pick.slot))
            continue; // taken out, or left on the bench
        const Tally& tally = season.WeekTally(season.Members()[pick.member], week);
        const int points = isProtected ? ProtectedPoints(tally) : tally.Total();
        // The plain tally goes in even under a protection card, so a booking still costs the squad
        // its no-card bonus.
        team += tally;
        score.members += points;
        // Kept apart from members, which already hold these points once.
        score.captains += pick.isCaptain || pick.isSecondCaptain ? points : 0;
        captainScored |= pick.isCaptain && tally.Count(Deed::Goal) > 0;
    }
    // The coach joins after the loop: the protection card does not change his points, and his
    // cards do not touch the bonus.
    score.coach = season.WeekTally(season.Members()[squad->coach], week).Total();
    score.members += score.coach;
    score.saved = SaveBonus;
    score.noCards = team.CardPoints() == 0 ? NoCardBonus : 0;
    score.badges = AwardBadges(score, team, captainScored);
    return score;
}

SquadScore ScoreWeek(const Account& account, const Season& season, int week)
{
    const SquadScore first = ScoreSquad(account, season, week, 0);
    const SquadScore second = ScoreSquad(account, season, week, 1);
    // A tie keeps the first squad.
    return account.FindSquad(week, 1) && second.Total() > first.Total() ? second : first;
}

int WeekBadgePoints(const Account& account, const Season& season, int week)
{
    return ScoreWeek(account, season, week).BadgePoints() +
           (HoldsDareBadge(season, account, week) ? DareBadgePoints : 0);
}

int PointsBetween(const Account& account, const Season& season, int firstWeek, int lastWeek)
{
    int points = 0;
    for (int week = firstWeek; week <= lastWeek; ++week)
        points += ScoreWeek(account, season, week).Total() + WeekBadgePoints(account, season, week);
    return points;
}

int FieldPoints(int place, int weeks)
{
    // About twice a typical week's points at the top, and none at the foot of the field.
    constexpr double Top = 72;
    // The curve falls with the logarithm of the place: first place earns 72 a week, and the place
    // at the square root of FieldSize about half of that.
    const double spread = Top / std::log(double(FieldSize));
    return static_cast<int>(std::floor(weeks * (Top - spread * std::log(double(std::clamp(place, 1, FieldSize))))));
}

int RankingFor(int points, int weeks)
{
    if (weeks < 1)
        return 0;
    // The places that earn more run from the top to the last one found; a player with no points yet shares the place
    // of the foot of the field.
    int above = 0;
    // Each place up to above earns more than the player, which holds because points never rise
    // further down. If places 1 to 6 of 10 earn more, steps 10, 5, 2 and 1 bring above to 5 and
    // then 6, and the player is 7th. The inner loop may repeat a step, since halving an odd one
    // drops a place.
    for (int step = FieldSize; step > 0; step /= 2) {
        while (above + step <= FieldSize && FieldPoints(above + step, weeks) > points)
            above += step;
    }
    return above + 1;
}

} // namespace kestrova::devserver
