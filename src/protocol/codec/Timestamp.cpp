#include "protocol/codec/Timestamp.h"

#include "protocol/codec/BigEndian.h"

namespace kestrova::wire {
namespace {

constexpr int PackedSecondsBits = 34;
constexpr quint64 PackedSecondsMask = (quint64{1} << PackedSecondsBits) - 1;
constexpr quint32 NanosecondsPerTick = 100;
constexpr quint32 NanosecondsPerSecond = 1'000'000'000;

std::optional<DateTime> TimeOf(qint64 seconds, quint64 nanoseconds)
{
    if (seconds < DateTime::MinUnixSeconds || seconds > DateTime::MaxUnixSeconds || nanoseconds >= NanosecondsPerSecond)
        return std::nullopt;
    const auto fraction = static_cast<qint64>(nanoseconds / NanosecondsPerTick);
    return DateTime::FromTicks(DateTime::FromUnixSeconds(seconds).Ticks() + fraction);
}

} // namespace

QByteArray FormatTimestamp(DateTime time)
{
    const qint64 seconds = time.ToUnixSeconds();
    const quint32 nanoseconds = static_cast<quint32>(time.Ticks() % DateTime::TicksPerSecond) * NanosecondsPerTick;
    if (static_cast<quint64>(seconds) > PackedSecondsMask)
        return BigEndian(nanoseconds) + BigEndian(seconds);

    const quint64 packed = quint64{nanoseconds} << PackedSecondsBits | static_cast<quint64>(seconds);
    return packed >> 32 == 0 ? BigEndian(static_cast<quint32>(packed)) : BigEndian(packed);
}

std::optional<DateTime> ParseTimestamp(QByteArrayView body)
{
    switch (body.size()) {
    case 4:
        return TimeOf(qFromBigEndian<quint32>(body.data()), 0);
    case 8: {
        const auto packed = qFromBigEndian<quint64>(body.data());
        return TimeOf(static_cast<qint64>(packed & PackedSecondsMask), packed >> PackedSecondsBits);
    }
    case 12:
        return TimeOf(qFromBigEndian<qint64>(body.data() + 4), qFromBigEndian<quint32>(body.data()));
    default:
        return std::nullopt;
    }
}

} // namespace kestrova::wire
