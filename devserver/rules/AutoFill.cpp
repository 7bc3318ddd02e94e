/*
 * Completes a squad within its budget, keeping the picks it already has. SquadFiller counts those
 * picks, finds the lowest price for each role and sets it aside for each empty slot, so that a
 * dear choice does not use up the money for the slots after it. What remains in _spare is spread
 * over the slots as they are filled, and the captains are named last. The squad is changed in
 * place, and an error code is returned when a slot cannot be filled.
 */
#include "devserver/rules/AutoFill.h"

#include "devserver/rules/SquadRules.h"

#include <algorithm>

namespace kestrova::devserver {

namespace {

// A number past the pick slots, so the coach can stand in the same list as the eleven; the choice
// goes to _squad.coach instead of picks.
constexpr int CoachSlot = GoldenSlot + 1;

class SquadFiller
{
public:
    SquadFiller(Squad& squad, const Season& season, const Account& account, Random random)
        : _squad(squad), _season(season), _jokers(account.JokersOf(squad.week)), _random(random),
          _spare(account.Budget(squad.week) - CostOf(squad, season, _jokers))
    {
        // The picks have to be counted before the prices are compared, since IsAvailable() reads
        // _picked and _perClub.
        for (const Pick& pick : squad.picks)
            Note(season.Members()[pick.member]);
        std::ranges::fill(_lowestPrice, Account::BaseBudget);
        for (const Member& member : season.Members()) {
            std::int64_t& lowest = _lowestPrice[static_cast<int>(member.role)];
            if (member.price < lowest && IsAvailable(member))
                lowest = member.price;
        }
    }

    std::optional<AutoFillSquadErrorCodes> Fill()
    {
        std::vector<int> eleven = EmptySlots(0, FirstBenchSlot);
        // Last in the list means filled first, since the loop below runs from the back.
        if (_squad.coach < 0)
            eleven.push_back(CoachSlot);
        // Both reserves are taken before the first pick, so a squad that cannot be afforded even
        // at the lowest prices comes back unchanged.
        if (!SetAside(eleven))
            return AutoFillSquadErrorCodes::InsufficientBudget;
        const std::vector<int> bench = EmptySlots(FirstBenchSlot, GoldenSlot);
        if (!SetAside(bench))
            return AutoFillSquadErrorCodes::InsufficientBudgetForSubstitute;

        // The eleven share what is spare, from the front backwards; the bench gets what they leave.
        for (int left = static_cast<int>(eleven.size()); left > 0; --left) {
            // Offers one and a half times an equal share, and at most all that is spare: 220 over
            // 11 slots gives 220 * 3 / 22 = 30 instead of 20, and the last slot may take
            // everything left.
            if (!FillSlot(eleven[left - 1], std::min(_spare, _spare * 3 / (2 * left))))
                return AutoFillSquadErrorCodes::InsufficientBudget;
        }
        for (const int slot : bench) {
            if (!FillSlot(slot, _spare / 2))
                return AutoFillSquadErrorCodes::InsufficientBudgetForSubstitute;
        }
        NameCaptains();
        return std::nullopt;
    }

private:
    Role RoleOf(int slot) const { return slot == CoachSlot ? Role::Coach : RoleOfSlot(_squad.formation, slot); }
    // What is set aside for a slot that is still to be filled.
    std::int64_t Reserve(int slot) const { return _lowestPrice[static_cast<int>(RoleOf(slot))]; }

    bool IsAvailable(const Member& member) const
    {
        return !_picked[member.index] && (member.role == Role::Coach || _perClub[member.club] < ClubLimit(_jokers)) &&
               _season.FitnessOf(member, _squad.week) == Fitness::Fit;
    }

    std::vector<int> EmptySlots(int first, int end) const
    {
        std::vector<int> empty;
        for (int slot = first; slot < end; ++slot) {
            if (std::ranges::count(_squad.picks, slot, &Pick::slot) == 0)
                empty.push_back(slot);
        }
        return empty;
    }

    bool SetAside(const std::vector<int>& toFill)
    {
        for (const int slot : toFill)
            _spare -= Reserve(slot);
        return _spare >= 0;
    }

    bool FillSlot(int slot, std::int64_t extra)
    {
        const Role role = RoleOf(slot);
        const Member* chosen = Choose(role, Reserve(slot) + extra);
        if (!chosen)
            return false;
        // The reserve was subtracted already, so only the rest of the price counts: with 40 set
        // aside and a price of 55, _spare falls by 15. It stays at zero or above, because Fill()
        // offers no more than _spare.
        _spare -= chosen->price - Reserve(slot);
        if (role == Role::Coach) {
            _squad.coach = chosen->index;
        } else {
            _squad.picks.push_back({chosen->index, slot});
            Note(*chosen);
        }
        return true;
    }

    const Member* Choose(Role role, std::int64_t limit)
    {
        const Member* best = nullptr;
        int bestMerit = 0;
        for (const Member& member : _season.Members()) {
            if (member.role != role || member.price > limit)
                continue;
            // The random part lets a weaker member win at times: 60 + 25 beats 80 + 3. Ties stay
            // with the earlier member.
            const int merit = member.quality + _random.Below(30);
            if (merit > bestMerit && IsAvailable(member)) {
                best = &member;
                bestMerit = merit;
            }
        }
        return best;
    }

    void Note(const Member& member)
    {
        _picked[member.index] = true;
        ++_perClub[member.club];
    }

    // With neither named yet, the captain is chosen freely and the second captain takes another
    // role.
    void NameCaptains()
    {
        Name(&Pick::isCaptain, &Pick::isSecondCaptain);
        if (_jokers.contains(JokerRewardTypes::SecondCaptain))
            Name(&Pick::isSecondCaptain, &Pick::isCaptain);
    }

    // Gives the armband to the dearest starter whose role differs from the other captain's.
    void Name(bool Pick::*armband, bool Pick::*otherArmband)
    {
        if (std::ranges::any_of(_squad.picks, armband))
            return;
        const auto other = std::ranges::find_if(_squad.picks, otherArmband);
        // Benched and clashing picks claim 0 and so lose to a starter with a price.
        const auto claim = [&](const Pick& pick) {
            const Member& member = _season.Members()[pick.member];
            const bool clashes = other != _squad.picks.end() && _season.Members()[other->member].role == member.role;
            return pick.slot >= FirstBenchSlot || clashes ? 0 : member.price;
        };
        *std::ranges::max_element(_squad.picks, {}, claim).*armband = true;
    }

    Squad& _squad;
    const Season& _season;
    Jokers _jokers;
    Random _random;
    // What is left after the existing picks and the reserves. It is computed from _jokers, so it
    // must stay declared after it.
    std::int64_t _spare;
    std::int64_t _lowestPrice[static_cast<int>(Role::Coach) + 1];
    bool _picked[ClubCount * MembersPerClub] = {};
    int _perClub[ClubCount] = {};
};

} // namespace

std::optional<AutoFillSquadErrorCodes> AutoFill(Squad& squad, const Season& season, const Account& account,
                                                Random random)
{
    if (squad.formation < 0 || squad.formation >= FormationCount)
        return AutoFillSquadErrorCodes::FormationIndexOutOfRange;
    return SquadFiller(squad, season, account, random).Fill();
}

} // namespace kestrova::devserver
