/*
 * Checks the squad rules directly on SquadData values, with no session, server or waiting. Most
 * tests start from LegalSquad, change one thing and compare the error or result that comes back.
 * That squad passes validation by itself, so a result can be put down to the change. The tables
 * hold one case per row, and an empty expected value means the rules find nothing wrong.
 */
#include "devserver/rules/SquadRules.h"
#include "SampleSquads.h"
#include "game/squad/rules/JokerRules.h"
#include "game/squad/rules/SquadCosts.h"
#include "game/squad/rules/SquadEdits.h"
#include "game/squad/rules/SquadValidation.h"
#include "game/squad/rules/SuggestionRules.h"

#include <gtest/gtest.h>

namespace kestrova::samples {
namespace {

using Code = SetSquadErrorCodes;
using Joker = JokerRewardTypes;

// The man gets number 100 + slot, so he is never one of LegalSquad's men 0 to 10, and his club is
// his own. Put(squad, 12) brings in man 112 of club 1112.
void Put(SquadData& squad, int slot)
{
    SquadEdits::Place(squad, Footballer(100 + slot, slot).ToPlayerRecord());
}

// Starts from a legal squad and adds what uses the three jokers. The second armband goes to slot
// 9, a forward, because the captain in slot 3 is a defender and two leaders of one position are an
// error of their own.
SquadData SquadUsing(bool secondCaptain, bool golden, bool quintet)
{
    SquadData squad = LegalSquad();
    squad.PlayerAt(9)->isSecondCaptain = secondCaptain;
    if (golden)
        Put(squad, Slots::GoldenSubstitute);
    // Four men of one club need no joker, so the smaller count sits right at the limit. The fifth,
    // in slot 4, is what makes the squad use the quintet.
    for (int slot = 0; slot < (quintet ? 5 : 4); ++slot)
        squad.PlayerAt(slot)->teamOptaId = 7;
    return squad;
}

TEST(SquadRules, FormationsFillTheirSlotsAsTheirNamesSay)
{
    // The first eleven positions of a preset are its starters. The goalkeeper is left out of the
    // name, so F442 must count 4, 4 and 2, ten men in all.
    for (const FormationType type : EnumValues<FormationType>()) {
        const auto& positions = FormationPreset::Of(type).positions;
        const auto starters = [&](PositionType position) {
            return std::ranges::count(positions.begin(), positions.begin() + 11, position, &PositionPreset::type);
        };
        EXPECT_EQ(EnumName(type), Format("F{0}{1}{2}", starters(PositionType::Defender),
                                         starters(PositionType::Midfielder), starters(PositionType::Forward)));
    }
    EXPECT_THROW(FormationPreset::Of(static_cast<FormationType>(7)), Error);
}

TEST(SquadRules, TheDevelopmentServerExpectsTheSamePositionInEverySlot)
{
    // Roles are compared as integers, so the two enums must number the positions alike. The slots
    // after the first eleven are compared as well.
    for (const FormationType type : EnumValues<FormationType>())
        for (const PositionPreset& slot : FormationPreset::Of(type).positions)
            EXPECT_EQ(int(devserver::RoleOfSlot(EnumNumber(type), slot.id)), int(slot.type)) << "slot " << slot.id;
}

TEST(SquadRules, ValidationGivesTheFirstBrokenRule)
{
    const struct
    {
        const char* name;
        void (*change)(SquadData&);
        SquadError expected;
    } cases[] = {
        {"legal", [](SquadData&) {}, {}},
        {"no coach", [](SquadData& s) { s.Coach.reset(); }, Code::MustBe11Players},
        {"ten and a substitute", [](SquadData& s) { s.PlayerAt(3)->formationPresetIndex = 12; }, Code::MustBe11Players},
        {"a starter without id", [](SquadData& s) { s.PlayerAt(5)->id.reset(); }, Code::MustBe11Players},
        {"captain on the bench",
         [](SquadData& s) {
             // The captain must leave before slot 3 is filled again. Without the new man only ten
             // starters would remain, and the answer would be MustBe11Players, as in the row with
             // ten and a substitute.
             s.PlayerAt(3)->formationPresetIndex = 12;
             Put(s, 3);
         },
         Code::CaptainNotExists},
        {"both armbands", [](SquadData& s) { s.PlayerAt(3)->isSecondCaptain = true; }, Code::CaptainsCannotBeInSame},
        {"two defenders lead", [](SquadData& s) { s.PlayerAt(4)->isSecondCaptain = true; },
         Code::CaptainsCannotBeInSamePosition},
    };
    for (const auto& [name, change, expected] : cases) {
        SquadData squad = LegalSquad();
        change(squad);
        // No jokers are held here, yet the two rows with a second captain expect armband errors,
        // so those rules must be checked before the one about jokers.
        EXPECT_EQ(SquadValidation::Validate(squad, {}), expected) << name;
    }
}

TEST(SquadRules, UsedJokersMustBeHeldAndHeldOnesAreReportedUnused)
{
    using enum JokerRewardTypes;
    // One missing joker has a code of its own, several give NotHaveJokers. GoldenSubstitutePlus
    // alone is enough to use the golden slot. But if a lone golden joker is held and another used
    // joker is missing, the general code comes back; with both golden jokers held, the missing one
    // is named.
    const struct
    {
        bool secondCaptain, golden, quintet;
        JokerList held;
        SquadError expected;
        // The held but unused jokers as the integer of their flags: 4 when just the second captain
        // is left over, 19 for both golden jokers and the quintet together. The last row shows
        // jokers that are not reported as unused.
        int unused;
    } cases[] = {
        {true, false, false, {}, Code::NotHaveSecondCaptain, 0},
        {false, true, false, {}, Code::NotHaveGoldenPlayer, 0},
        {false, false, true, {}, Code::NotHaveGreatQuintet, 0},
        {true, true, false, {}, Code::NotHaveJokers, 0},
        {true, false, true, {}, Code::NotHaveJokers, 0},
        {true, true, true, {SecondCaptain, GreatQuintet}, Code::NotHaveGoldenPlayer, 0},
        {true, true, false, {GoldenSubstitute}, Code::NotHaveJokers, 0},
        {false, true, true, {GoldenSubstitutePlus}, Code::NotHaveJokers, 0},
        {true, true, false, {GoldenSubstitute, GoldenSubstitutePlus}, Code::NotHaveSecondCaptain, 0},
        {true, true, true, {SecondCaptain, GreatQuintet, GoldenSubstitutePlus}, {}, 0},
        {false, true, false, {SecondCaptain, GoldenSubstitutePlus}, {}, 4},
        {false, false, false, {GoldenSubstitute, GoldenSubstitutePlus, GreatQuintet}, {}, 19},
        {false, false, false, {ProtectionCard, SecondSquad, AssistantAutoFill}, {}, 0},
    };
    for (const auto& row : cases) {
        // The rows have no names, so a failure shows the index. The loop must take the row by
        // reference, since the subtraction needs an address inside the array.
        SCOPED_TRACE(&row - cases);
        const SquadData squad = SquadUsing(row.secondCaptain, row.golden, row.quintet);
        EXPECT_EQ(SquadValidation::Validate(squad, row.held), row.expected);
        EXPECT_EQ(JokerRules::FindUnused(squad, row.held).toInt(), row.unused);
    }
}

TEST(SquadRules, ASquadWithoutFormationIsCheckedAsFourFourTwo)
{
    // Put types its men by 4-4-2, bench included, so the squad with no formation passes. Under
    // F352 three defenders are wanted where four stand, so at least one man is out of position.
    SquadData squad = LegalSquad();
    for (int slot = 11; slot <= 15; ++slot)
        Put(squad, slot);
    EXPECT_EQ(SquadValidation::CheckPositions(squad), std::nullopt);
    squad.FormationPresetId = EnumNumber(FormationType::F352);
    EXPECT_EQ(SquadValidation::CheckPositions(squad), Code::PlayerPositionProblems);
}

TEST(SquadRules, OnlyWhatASaveStoresIsADifference)
{
    const SquadData saved = LegalSquad();
    // Each change is made to a fresh copy, so the cases don't add up.
    const auto differsAfter = [&](auto change) {
        SquadData edited = saved;
        change(edited);
        return SquadValidation::Differ(edited, saved);
    };
    EXPECT_FALSE(differsAfter([](SquadData& s) { std::ranges::reverse(s.Players); }));
    EXPECT_FALSE(differsAfter([](SquadData& s) { s.Players[0].isProtected = true; }));
    EXPECT_TRUE(differsAfter([](SquadData& s) { s.Players[9].isSecondCaptain = true; }));
    EXPECT_TRUE(differsAfter([](SquadData& s) { s.Players.pop_back(); }));
    // Men 1 and 2 are both defenders, but which slot a man stands in still counts.
    EXPECT_TRUE(differsAfter([](SquadData& s) { SquadEdits::Swap(s, 1, 2); }));
    EXPECT_TRUE(differsAfter([](SquadData& s) { s.Coach.reset(); }));
    EXPECT_TRUE(differsAfter([](SquadData& s) { s.FormationPresetId = 0; }));
}

TEST(SquadRules, AReplacementIsCreditedAndAGoldenPlusSubstituteIsFree)
{
    SquadCosts costs;
    costs.Set(3, 8 * Million);
    costs.Set(Slots::Coach, 91 * Million);
    // 99 million are spent. The old man's 8 are given back before the new price is added: 99 - 8 +
    // 9 = 100, which just fits, and one more unit does not.
    EXPECT_TRUE(costs.Affords(3, 9 * Million, 100 * Million, {}));
    EXPECT_FALSE(costs.Affords(3, 9 * Million + 1, 100 * Million, {}));
    EXPECT_FALSE(costs.Affords(15, 2 * Million, 100 * Million, {Joker::GoldenSubstitute}));
    EXPECT_TRUE(costs.Affords(15, 50 * Million, 100 * Million, {Joker::GoldenSubstitutePlus}));
    // 4'000 million is beyond a 32-bit integer, so the sums have to stay in qint64.
    EXPECT_TRUE(costs.Affords(4, Million, 4'000 * Million, {}));
    EXPECT_THROW(costs.Affords(17, 0, 0, {}), Error);

    costs.Set(15, 50 * Million);
    EXPECT_EQ(costs.Spent({Joker::GoldenSubstitutePlus}), 99 * Million);
    EXPECT_EQ(costs.Spent({}), 149 * Million);
}

TEST(SquadRules, EachArmbandHasOneWearerOnThePitch)
{
    SquadData squad = LegalSquad();
    Put(squad, 12);
    EXPECT_FALSE(SquadEdits::SetCaptain(squad, 12));
    EXPECT_FALSE(SquadEdits::SetCaptain(squad, 3));
    EXPECT_TRUE(SquadEdits::SetSecondCaptain(squad, 9));
    // The second captain becomes captain and gives up his first armband, which then has no wearer.
    EXPECT_TRUE(SquadEdits::SetCaptain(squad, 9));
    EXPECT_EQ(squad.Captain(), squad.PlayerAt(9));
    EXPECT_EQ(squad.SecondCaptain(), nullptr);

    SquadEdits::SetCaptain(squad, 3);
    SquadEdits::Swap(squad, 3, 4);
    EXPECT_EQ(squad.Captain(), squad.FindPlayer(3)) << "he keeps it among the starters";
    // Man 3 stands in slot 4 after the previous swap, so this one benches him, and man 112 takes
    // both the slot and the armband.
    SquadEdits::Swap(squad, 4, 12);
    EXPECT_EQ(squad.Captain(), squad.FindPlayer(112)) << "benched, he hands it over";
    SquadEdits::Swap(squad, 12, 4);
    EXPECT_EQ(squad.Captain(), squad.FindPlayer(3)) << "coming on for the captain, he takes it";
    // Slot 13 is empty, so nobody comes on to take the armband, and slot 4 is left empty. That is
    // why the two calls at the end throw.
    SquadEdits::Swap(squad, 4, 13);
    EXPECT_EQ(squad.Captain(), nullptr);
    EXPECT_EQ(squad.Players.size(), 12u);

    EXPECT_THROW(SquadEdits::Swap(squad, 4, 5), Error);
    EXPECT_THROW(SquadEdits::SetCaptain(squad, 4), Error);
}

TEST(SquadRules, SuggestionsTakeTheFreeSlotsOfTheirPositionUntilNoneIsLeft)
{
    // Adds a man to each slot offered until Admits says no. If Admits agreed while FreeSlot had
    // none, value() would throw instead of looping on.
    const auto slotsTaken = [](std::optional<int> formation, PositionType position) {
        SquadData squad{.FormationPresetId = formation};
        std::vector<int> taken;
        while (SuggestionRules::Admits(squad, position)) {
            taken.push_back(SuggestionRules::FreeSlot(squad, position).value());
            squad.Players.push_back({.formationPresetIndex = taken.back(), .positionType = EnumName(position)});
        }
        return taken;
    };
    EXPECT_EQ(slotsTaken({}, PositionType::Goalkeeper), std::vector{0});
    EXPECT_EQ(slotsTaken({}, PositionType::Midfielder), (std::vector{5, 6, 7, 8, 13}));
    EXPECT_EQ(slotsTaken({}, PositionType::Forward), (std::vector{9, 10, 14}));
    EXPECT_EQ(slotsTaken(EnumNumber(FormationType::F451), PositionType::Forward), std::vector{10});
    EXPECT_TRUE(slotsTaken({}, PositionType::None).empty());
}

} // namespace
} // namespace kestrova::samples
