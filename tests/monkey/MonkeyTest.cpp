#include "Monkey.h"

namespace kestrova {
namespace {

/// KESTROVA_MONKEY_SEEDS takes seeds and ranges of them, "7,10-19"; without it a short round runs on a few fixed
/// seeds. KESTROVA_MONKEY_ACTIONS sets the length of a round.
std::vector<std::uint64_t> Seeds()
{
    const QString given = qEnvironmentVariable("KESTROVA_MONKEY_SEEDS");
    // 20029 meets, at its ninth action, a confirmation that only comes back when its "go on" is tapped with nothing
    // typed: the way back must try the dialog's other button.
    if (given.isEmpty())
        return {1, 2, 3, 20029};
    std::vector<std::uint64_t> seeds;
    for (const QString& part : given.split(',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split('-');
        const std::uint64_t first = ends.first().toULongLong();
        for (std::uint64_t seed = first; seed <= ends.last().toULongLong(); ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

int Actions()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("KESTROVA_MONKEY_ACTIONS", &given);
    return given ? actions : 40;
}

class MonkeyRound : public Monkey, public testing::WithParamInterface<std::uint64_t>
{};

TEST_P(MonkeyRound, LeavesTheClientWholeAndPlayable)
{
    Play(GetParam(), Actions());
    std::fprintf(stderr, "Monkey seed %llu: %d actions\n", (unsigned long long)GetParam(), Done());
    // tools/soak gathers these lines over its rounds.
    const auto names = [](const std::set<PanelTypes>& types) {
        QStringList names;
        for (const PanelTypes type : types)
            names.append(EnumName(type));
        return names.join(' ');
    };
    std::fprintf(stderr, "Monkey screens reached: %s\n", qUtf8Printable(names(Reached())));
    std::fprintf(stderr, "Monkey screens registered: %s\n", qUtf8Printable(names(Registered())));
}

class MonkeyKept : public Monkey
{};

// Seed 731010, in a round of 400, buys a pack far down the store at its 381st action as a pack above sight changes
// height: the list that moved with it had the packs coming near sight arranged again from within their arrangement,
// which Qt gave up on.
TEST_F(MonkeyKept, TheStoreMovesWithAPackAboveSightWithinItsArrangement)
{
    Play(731010, 400);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRound, testing::ValuesIn(Seeds()),
                         [](const testing::TestParamInfo<std::uint64_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

} // namespace
} // namespace kestrova
