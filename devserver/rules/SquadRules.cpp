/*
 * Decides whether an account may save a squad and what that squad costs. CheckSquad tests the
 * index and the formation first, then gathers the verdicts on slots, captains and joker limits,
 * and compares the cost with the budget last. The first refusal met is the answer, and an empty
 * optional means that the squad is accepted. The checks share one slot numbering, which RoleOfSlot
 * turns into roles.
 */
#include "devserver/rules/SquadRules.h"

#include <algorithm>
#include <array>

namespace kestrova::devserver {

namespace {

using Verdict = std::optional<SetSquadErrorCodes>;

// Defenders, midfielders and forwards.
constexpr int Shapes[FormationCount][3] = {{4, 4, 2}, {4, 5, 1}, {4, 3, 3}, {5, 3, 2}, {5, 4, 1}, {3, 4, 3}, {3, 5, 2}};

// Slots are distinct and lie between 0 and 15, so eleven of them below FirstBenchSlot can only be
// slots 0 to 10. With the role check, this proves the whole formation filled; bench slots may stay
// empty.
Verdict CheckSlots(const Squad& squad, const Season& season)
{
    using enum SetSquadErrorCodes;
    std::set<int> taken;
    std::set<int> members;
    int starters = 0;
    for (const Pick& pick : squad.picks) {
        if (pick.slot < 0 || pick.slot > GoldenSlot || !taken.insert(pick.slot).second)
            return FormationPresetIndexIsInvalid;
        if (!members.insert(pick.member).second)
            return SquadIsNotValid;
        if (season.Members()[pick.member].role != RoleOfSlot(squad.formation, pick.slot))
            return PlayerPositionProblems;
        starters += pick.slot < FirstBenchSlot;
    }
    if (starters != FirstBenchSlot)
        return MustBe11Players;
    return squad.coach < 0 ? Verdict(CoachNotExists) : std::nullopt;
}

Verdict CheckCaptains(const Squad& squad, const Season& season, const Jokers& jokers)
{
    using enum SetSquadErrorCodes;
    if (std::ranges::count_if(squad.picks, &Pick::isCaptain) > 1)
        return CannotBeMoreThanOneCaptain;
    if (std::ranges::count_if(squad.picks, &Pick::isSecondCaptain) > 1)
        return CannotBeMoreThanOneSecondCaptain;
    const auto captain = std::ranges::find_if(squad.picks, &Pick::isCaptain);
    // A captain on the bench counts as no captain at all.
    if (captain == squad.picks.end() || captain->slot >= FirstBenchSlot)
        return CaptainNotExists;

    const auto second = std::ranges::find_if(squad.picks, &Pick::isSecondCaptain);
    if (second == squad.picks.end())
        return std::nullopt;
    if (second == captain)
        return CaptainsCannotBeInSame;
    // The roles come from the members, not the slots, so two midfielders are refused wherever they
    // stand.
    if (season.Members()[second->member].role == season.Members()[captain->member].role)
        return CaptainsCannotBeInSamePosition;
    return jokers.contains(JokerRewardTypes::SecondCaptain) ? std::nullopt : Verdict(NotHaveSecondCaptain);
}

Verdict CheckJokerLimits(const Squad& squad, const Season& season, const Jokers& jokers)
{
    using enum SetSquadErrorCodes;
    const bool hasGolden =
        jokers.contains(JokerRewardTypes::GoldenSubstitute) || jokers.contains(JokerRewardTypes::GoldenSubstitutePlus);
    std::array<int, ClubCount> perClub = {};
    for (const Pick& pick : squad.picks) {
        if (pick.slot == GoldenSlot && !hasGolden)
            return NotHaveGoldenPlayer;
        // Counted before the comparison: with a limit of 4, the fifth footballer of a club is
        // refused. Substitutes count too, the coach does not.
        if (++perClub[season.Members()[pick.member].club] > ClubLimit(jokers))
            return jokers.contains(JokerRewardTypes::GreatQuintet) ? TooManyPlayersFromSameTeamInJoker
                                                                   : TooManyPlayersFromSameTeam;
    }
    return std::nullopt;
}

} // namespace

QString FormationName(int formation)
{
    const auto& [defenders, midfielders, forwards] = Shapes[formation];
    return QString("%1-%2-%3").arg(defenders).arg(midfielders).arg(forwards);
}

// In 4-5-1, slot 0 is the goalkeeper, 1 to 4 are defenders, 5 to 9 midfielders and 10 the forward.
// The golden slot must be tested before the bench, because 15 - 11 would give 4, past the four
// playing roles.
Role RoleOfSlot(int formation, int slot)
{
    if (slot == GoldenSlot)
        return Role::Midfielder;
    if (slot >= FirstBenchSlot)
        return static_cast<Role>(slot - FirstBenchSlot);
    const int defenders = Shapes[formation][0];
    if (slot <= defenders)
        return slot == 0 ? Role::Goalkeeper : Role::Defender;
    return slot <= defenders + Shapes[formation][1] ? Role::Midfielder : Role::Forward;
}

int ClubLimit(const Jokers& jokers)
{
    return jokers.contains(JokerRewardTypes::GreatQuintet) ? 5 : 4;
}

std::int64_t CostOf(const Squad& squad, const Season& season, const Jokers& jokers)
{
    std::int64_t cost = squad.coach < 0 ? 0 : season.Members()[squad.coach].price;
    for (const Pick& pick : squad.picks) {
        // Only the Plus joker makes the golden substitute free; with the plain one he is paid for
        // like the rest.
        if (pick.slot != GoldenSlot || !jokers.contains(JokerRewardTypes::GoldenSubstitutePlus))
            cost += season.Members()[pick.member].price;
    }
    return cost;
}

std::optional<SetSquadErrorCodes> CheckSquad(const Squad& squad, const Season& season, const Account& account)
{
    using enum SetSquadErrorCodes;
    const Jokers jokers = account.JokersOf(squad.week);
    if (squad.index > 1)
        return SquadIsNotValid;
    if (squad.index == 1 && !jokers.contains(JokerRewardTypes::SecondSquad))
        return NotVip;
    // Must come before CheckSlots, which uses the formation as an index into Shapes.
    if (squad.formation < 0 || squad.formation >= FormationCount)
        return FormationIsInvalid;
    // The list is built in full before the loop starts, so all three checks run even when the
    // first refuses. Their order only settles which refusal is reported.
    for (const Verdict& verdict :
         {CheckSlots(squad, season), CheckCaptains(squad, season, jokers), CheckJokerLimits(squad, season, jokers)}) {
        if (verdict)
            return verdict;
    }
    // A squad that costs exactly the budget passes.
    return CostOf(squad, season, jokers) > account.Budget(squad.week) ? Verdict(InsufficientBudget) : std::nullopt;
}

} // namespace kestrova::devserver
