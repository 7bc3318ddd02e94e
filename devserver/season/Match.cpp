/*
 * Draws a week's fixtures and plays a match out into the members' tallies. PlayMatch settles the
 * score first, then two Side objects share out the goals, cards and minutes that fit it. Both
 * write to the same tallies, also to each other's players, and draw from one generator, so the
 * order of calls shapes the outcome. Finish comes last, as it reads what the attacks recorded.
 */
#include "devserver/season/Match.h"

#include "devserver/season/Club.h"

#include <algorithm>
#include <array>

namespace kestrova::devserver {
namespace {

using RoleWeights = std::array<int, 4>;

// These tables are indexed by role: goalkeeper, defender, midfielder, forward. The coach has no
// entry and so must never reach them.
constexpr RoleWeights Starters = {1, 4, 4, 2};
constexpr RoleWeights Scoring = {0, 1, 4, 9};
constexpr RoleWeights Assisting = {0, 2, 5, 3};
constexpr RoleWeights Fouling = {0, 5, 3, 1};
constexpr RoleWeights Keeping = {1, 0, 0, 0};

// One club's part in a match: who is on the pitch, and what each of them does.
class Side
{
public:
    Side(const std::vector<const Member*>& squad, std::span<Tally> tallies, Random& random)
        : _tallies(tallies), _random(random)
    {
        RoleWeights places = Starters;
        RoleWeights changes = {0, 1, 1, 1};
        for (const Member* member : squad) {
            const auto role = static_cast<std::size_t>(member->role);
            if (member->role == Role::Coach) {
                _coach = member;
            } else if (places[role] > 0) {
                // Places go in squad order, so the order of the list decides who starts and who is
                // left for the bench.
                --places[role];
                Field(member, 90);
            } else if (changes[role] > 0 && random.Percent(55)) {
                --changes[role];
                const int minutes = random.Between(8, 45);
                // The one fielded last makes way: a substitute with 30 minutes leaves him 60. A
                // role's change is only tried once its starting places are full, so there is
                // always someone to replace.
                Of(_players.back()).Record(Deed::Minute, -minutes);
                Field(member, minutes);
            }
        }
    }

    // Gives the deed to one of those on the pitch, the likelier the better he is.
    const Member* Award(Deed deed, const RoleWeights& weights, const Member* except = nullptr, int times = 1)
    {
        // The added 10 leaves even a player of quality 0 a chance, as long as his role has a
        // weight.
        const auto weightOf = [&](const Member* player) {
            return player == except ? 0 : weights[static_cast<std::size_t>(player->role)] * (player->quality + 10);
        };
        int total = 0;
        for (const Member* player : _players)
            total += weightOf(player);
        // The draw walks down the weights until it goes negative. With weights of 810 and 360,
        // draws 0 to 809 pick the first player and 810 to 1169 the second. If all weigh nothing,
        // nobody is picked and the result is null.
        int pick = total > 0 ? _random.Below(total) : 0;
        for (const Member* player : _players) {
            pick -= weightOf(player);
            if (pick < 0) {
                Of(player).Record(deed, times);
                return player;
            }
        }
        return nullptr;
    }

    void Attack(int goals, Side& opponent)
    {
        for (int goal = 0; goal < goals; ++goal) {
            if (_random.Percent(3)) {
                opponent.Award(Deed::OwnGoal, Fouling);
                // An own goal counts towards the score but has no scorer or assist.
                continue;
            }
            const Member* scorer = Award(Deed::Goal, Scoring);
            // A goal from a penalty has no assist, so about 72 in 100 of the other goals are given
            // one.
            if (_random.Percent(10))
                WinPenalty(opponent);
            else if (_random.Percent(80))
                Award(Deed::Assist, Assisting, scorer);
        }
        if (_random.Percent(4)) {
            WinPenalty(opponent);
            Award(Deed::PenaltyMissed, Scoring);
            opponent.Award(Deed::PenaltySaved, Keeping);
        }
        opponent.Award(Deed::Save, Keeping, nullptr, _random.Between(0, 7));
    }

    void Book(bool sendOneOff)
    {
        // The booked player is left out of the second draw, so that card goes to a teammate. Null
        // leaves nobody out.
        const Member* booked = _random.Percent(75) ? Award(Deed::YellowCard, Fouling) : nullptr;
        if (sendOneOff)
            Award(Deed::RedCard, Fouling, booked);
        else if (_random.Percent(45))
            Award(Deed::YellowCard, Fouling, booked);
    }

    void Finish(int scored, int conceded, bool atHome)
    {
        for (const Member* player : _players) {
            Tally& tally = Of(player);
            if (scored != conceded)
                tally.Record(scored > conceded ? Deed::Win : Deed::Loss);
            if (tally.Count(Deed::Goal) >= 3)
                tally.Record(Deed::HatTrick);
            // Only goalkeepers and defenders with an hour or more on the pitch answer for the
            // goals conceded.
            if (player->role <= Role::Defender && tally.Count(Deed::Minute) >= 60)
                conceded == 0 ? tally.Record(Deed::CleanSheet) : tally.Record(Deed::GoalConceded, conceded);
            tally.Score(player->role);
        }
        ScoreCoach(scored - conceded, atHome);
    }

private:
    Tally& Of(const Member* member) { return _tallies[member->index]; }

    void Field(const Member* member, int minutes)
    {
        _players.push_back(member);
        Of(member).Record(Deed::Minute, minutes);
    }

    void WinPenalty(Side& opponent)
    {
        Award(Deed::PenaltyWon, Scoring);
        opponent.Award(Deed::PenaltyCaused, Fouling);
    }

    void ScoreCoach(int margin, bool atHome)
    {
        // Each squad must include a coach, since his index is read here.
        Tally& tally = Of(_coach);
        if (margin == 0)
            tally.Record(Deed::Draw);
        else if (margin > 0)
            tally.Record(atHome ? Deed::HomeWin : Deed::AwayWin);
        else
            tally.Record(atHome ? Deed::HomeLoss : Deed::AwayLoss);
        // Comes on top of the plain result: a 4-0 home win records both HomeWin and BigWin.
        if (std::abs(margin) >= 4)
            tally.Record(margin > 0 ? Deed::BigWin : Deed::BigLoss);
        tally.Score(Role::Coach);
    }

    std::vector<const Member*> _players;
    const Member* _coach = nullptr;
    // Both members only refer to the caller's objects, which must outlive the side.
    std::span<Tally> _tallies;
    Random& _random;
};

int DrawGoals(int advantage, Random& random)
{
    int goals = 0;
    // Equal clubs get 19% a chance at home and 15% away. Strength 10 at home to strength 1 gives
    // 28% against 6%, so the chance stays above zero.
    for (int chance = 0; chance < 8; ++chance)
        goals += random.Percent(16 + advantage) ? 1 : 0;
    return goals;
}

} // namespace

std::vector<Match> DrawFixtures(int week)
{
    // Week 1 rests club 0, and its first match is 7 against 12. Since 10 and 19 share no factor,
    // each club rests once in 19 weeks; week 20 starts the same pairings again with home and away
    // swapped.
    const int resting = (week - 1) * 10 % ClubCount;
    const bool secondHalf = week > ClubCount;
    std::vector<Match> matches;
    for (int distance = 1; distance <= ClubCount / 2; ++distance) {
        // Spreading the clubs round the circle mixes strong and weak pairings in every week.
        int home = (resting + distance) * 7 % ClubCount;
        // Adding ClubCount keeps the difference from going negative: 0 - 9 becomes 10.
        int away = (resting - distance + ClubCount) * 7 % ClubCount;
        if ((distance % 2 == 0) != secondHalf)
            std::swap(home, away);
        matches.push_back({.week = week, .order = distance - 1, .home = home, .away = away});
    }
    return matches;
}

void PlayMatch(Match& match, const std::vector<const Member*>& homeSquad, const std::vector<const Member*>& awaySquad,
               std::span<Tally> tallies, Random random, std::optional<std::pair<int, int>> result)
{
    // The generator is a copy, so the caller's own does not move on, and the same seed replays the
    // same match.
    const int advantage = Clubs()[match.home].strength - Clubs()[match.away].strength;
    // Drawn even when the result is given, so that the rest of the match rolls the same either way.
    match.homeGoals = DrawGoals(advantage + 3, random);
    match.awayGoals = DrawGoals(-advantage - 1, random);
    if (result)
        std::tie(match.homeGoals, match.awayGoals) = *result;

    Side home(homeSquad, tallies, random);
    Side away(awaySquad, tallies, random);
    home.Attack(match.homeGoals, away);
    away.Attack(match.awayGoals, home);
    home.Book(random.Percent(6));
    // Two sure red cards a week, so that there is always a suspended footballer to look at.
    away.Book(match.order < 2 || random.Percent(6));
    home.Finish(match.homeGoals, match.awayGoals, true);
    away.Finish(match.awayGoals, match.homeGoals, false);
}

} // namespace kestrova::devserver
