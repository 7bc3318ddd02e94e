/*
 * Reads off a squad's make-up which jokers it uses and compares that with the jokers held.
 * CheckUsedJokers looks for what is used but not held, FindUnused for what is held but not used.
 * Both start from the same Use, so they agree on what counts as use.
 */
#include "game/squad/rules/JokerRules.h"

namespace kestrova::JokerRules {

namespace {

// What the squad's make-up says of joker use, whatever is held. The two pointers only answer
// whether somebody is there; the quintet is in use from a club's fifth footballer on, wherever he
// stands.
struct Use
{
    explicit Use(const SquadData& squad)
        : secondCaptain(squad.SecondCaptain()), goldenSubstitute(squad.PlayerAt(Slots::GoldenSubstitute)),
          quintet(std::ranges::any_of(
              squad.Players, [&](const auto& player) { return squad.CountFromClub(player.teamOptaId) > ClubLimit; }))
    {}

    bool secondCaptain;
    bool goldenSubstitute;
    bool quintet;
};

} // namespace

SquadError CheckUsedJokers(const SquadData& squad, const JokerList& held)
{
    const Use use(squad);
    const bool golden = Holds(held, JokerRewardTypes::GoldenSubstitute);
    const bool goldenPlus = Holds(held, JokerRewardTypes::GoldenSubstitutePlus);
    const bool lacksSecondCaptain = use.secondCaptain && !Holds(held, JokerRewardTypes::SecondCaptain);
    const bool lacksQuintet = use.quintet && !Holds(held, JokerRewardTypes::GreatQuintet);

    // Beside another missing joker, a golden substitute counts as missing too unless both of its kinds are held.
    const bool lacksEitherGolden = use.goldenSubstitute && !(golden && goldenPlus);
    // The flags add up as 0 or 1. With a second captain but no joker for him, and a golden
    // substitute with one of the two kinds held, the sum is 1 + 0 + 1 = 2.
    if (lacksSecondCaptain + lacksQuintet + lacksEitherGolden > 1)
        return SetSquadErrorCodes::NotHaveJokers;
    // On its own, a golden substitute is covered by either kind.
    if (use.goldenSubstitute && !golden && !goldenPlus)
        return SetSquadErrorCodes::NotHaveGoldenPlayer;
    if (lacksSecondCaptain)
        return SetSquadErrorCodes::NotHaveSecondCaptain;
    if (lacksQuintet)
        return SetSquadErrorCodes::NotHaveGreatQuintet;
    return {};
}

UnusedJokerFlags FindUnused(const SquadData& squad, const JokerList& held)
{
    using enum UnusedJokerFlag;
    const Use use(squad);
    UnusedJokerFlags unused;
    // A filled golden slot counts as use of both golden kinds, so someone who holds the two sees
    // neither reported.
    const auto check = [&](JokerRewardTypes kind, bool used, UnusedJokerFlag flag) {
        if (!used && Holds(held, kind))
            unused |= flag;
    };
    check(JokerRewardTypes::SecondCaptain, use.secondCaptain, UnusedSecondCaptain);
    check(JokerRewardTypes::GoldenSubstitute, use.goldenSubstitute, UnusedGoldenSubstitute);
    check(JokerRewardTypes::GoldenSubstitutePlus, use.goldenSubstitute, UnusedGoldenSubstitutePlus);
    check(JokerRewardTypes::GreatQuintet, use.quintet, UnusedGreatQueintet);
    return unused;
}

} // namespace kestrova::JokerRules
