#pragma once

#include <QString>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

class QDateTime;

namespace kestrova {

// An instant in UTC, in steps of 100 ns, within the years 1 to 9999. A default one is the earliest instant;
// whatever would leave the range stops at its end.
class DateTime
{
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerSecond = Duration::period::den;
    static constexpr std::int64_t MinUnixSeconds = -62'135'596'800;
    static constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(MaxTicks); }

    // Ticks are the steps of 100 ns since 0001-01-01T00:00:00Z.
    static constexpr DateTime FromTicks(std::int64_t ticks)
    {
        DateTime time;
        time._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        return time;
    }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // An invalid time or date gives the earliest instant.
    static DateTime FromQDateTime(const QDateTime& time);
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // ISO 8601, to the millisecond. A text without a zone is taken as UTC.
    static std::optional<DateTime> ParseIso(const QString& text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr std::int64_t ToUnixSeconds() const { return _ticks / TicksPerSecond + MinUnixSeconds; }
    constexpr std::int64_t ToUnixMilliseconds() const { return _ticks / 10'000 + MinUnixSeconds * 1000; }
    // In UTC, to the millisecond.
    QDateTime ToQDateTime() const;
    // "2026-03-01T18:30:00Z", with a fraction only when there is one.
    QString ToIsoString() const;

    template <typename Rep, typename Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const
    {
        return AddTicks(std::chrono::duration<long double, Duration::period>(span).count());
    }
    template <typename Rep, typename Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const
    {
        return AddTicks(-std::chrono::duration<long double, Duration::period>(span).count());
    }
    constexpr Duration operator-(DateTime other) const { return Duration(_ticks - other._ticks); }

    friend constexpr std::strong_ordering operator<=>(DateTime, DateTime) = default;

private:
    static constexpr std::int64_t MaxTicks = (MaxUnixSeconds - MinUnixSeconds + 1) * TicksPerSecond - 1;

    DateTime AddTicks(long double ticks) const;

    std::int64_t _ticks = 0;
};

} // namespace kestrova
