/*
 * Converts between ticks and Unix times, QDateTime and ISO text, with `FromTicks` holding results
 * within the range.
 */
#include "core/DateTime.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace kestrova {

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // Clamping first keeps the multiplication from overflowing. The upper bound lies one second
    // past the end, so that `FromTicks` cuts it to the very last tick and not to the start of the
    // last second.
    return FromTicks((std::clamp(seconds, MinUnixSeconds, MaxUnixSeconds + 1) - MinUnixSeconds) * TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return FromUnixSeconds(0) + std::chrono::milliseconds(milliseconds);
}

DateTime DateTime::FromQDateTime(const QDateTime& time)
{
    return time.isValid() ? FromUnixMilliseconds(time.toMSecsSinceEpoch()) : Min();
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second)
{
    return FromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

std::optional<DateTime> DateTime::ParseIso(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.isValid() ? std::optional(FromQDateTime(time)) : std::nullopt;
}

QDateTime DateTime::ToQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(ToUnixMilliseconds(), Qt::UTC);
}

QString DateTime::ToIsoString() const
{
    QString text = ToQDateTime().toString(Qt::ISODate).chopped(1);
    if (const std::int64_t fraction = _ticks % TicksPerSecond) {
        // A fraction of 500,000 ticks is padded to "0500000" and ends as ".05"; unpadded it would
        // read ".5".
        text += u'.' + QString::number(fraction).rightJustified(7, u'0');
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text + u'Z';
}

DateTime DateTime::AddTicks(long double ticks) const
{
    constexpr auto Limit = static_cast<long double>(MaxTicks);
    // Two counts of at most `MaxTicks` add up within 64 bits, so the sum cannot overflow before
    // `FromTicks` clamps it.
    return std::isnan(ticks) ? *this : FromTicks(_ticks + std::llround(std::clamp(ticks, -Limit, Limit)));
}

} // namespace kestrova
