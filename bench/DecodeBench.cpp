// The typed decode of a footballer page, beside the MessagePack library's untyped unpack of the same bytes.
// The first should stay within four times the second.

#include "protocol/Codec.h"
#include "protocol/records/SquadRecords.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

namespace kestrova {
namespace {

// Builds fifty rows that share one match and one week and differ only in id and optaId (100,000 to
// 100,049), then encodes them as a vector, the very type that DecodeFootballerPage asks for. Both
// benchmarks take their bytes from here, so a change to the rows moves both.
QByteArray FootballerPage()
{
    constexpr int PageSize = 50;
    const Guid week = Guid::FromName("week");
    const MatchData match{.id = Guid::FromName("match"),
                          .weekId = week,
                          .homeTeamName = "Boğaziçi Gücü",
                          .awayTeamName = "Toros Yıldızı",
                          .matchDate = DateTime::FromUtc(2026, 3, 1, 17),
                          .homeTeamNameAbrv = "BOĞ",
                          .awayTeamNameAbrv = "TOR"};
    std::vector<ReceiveDataPlayer> page;
    for (int row = 0; row < PageSize; ++row) {
        page.push_back({.id = Guid::FromName(QString::number(row)),
                        .name = "Çağrı Demirören",
                        .positionType = "Midfielder",
                        .matchData = match,
                        .form = 6.4f,
                        .price = 7'500'000,
                        .preferenceRate = 12.5f,
                        .kestrovaEndex = 7.1f,
                        .totalPoint = 84,
                        .teamName = match.homeTeamName,
                        .weekId = week,
                        .optaId = 100'000 + row,
                        .teamOptaId = 2'000,
                        .ImageUrl = "https://images.example/footballers/100000.png",
                        .TeamImageUrl = "https://images.example/clubs/2000.png"});
    }
    return Encode(page);
}

void DecodeFootballerPage(benchmark::State& state)
{
    // Encoded once, before the loop, so that neither building the rows nor encoding them is in the
    // timing.
    const QByteArray bytes = FootballerPage();
    // Each pass builds the whole vector and destroys it, so freeing the rows is timed too.
    // DoNotOptimize keeps the compiler from dropping a decode whose result goes unused.
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Decode<std::vector<ReceiveDataPlayer>>(bytes));
}
BENCHMARK(DecodeFootballerPage);

void UnpackFootballerPageUntyped(benchmark::State& state)
{
    // Taken from the same builder, since the ratio of the two times means something only over
    // equal bytes.
    const QByteArray bytes = FootballerPage();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(msgpack::unpack(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
BENCHMARK(UnpackFootballerPageUntyped);

} // namespace
} // namespace kestrova
