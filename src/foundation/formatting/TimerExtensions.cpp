/*
 * Words a count of seconds as a countdown with unit labels from Language, and turns Unix seconds
 * into a QDateTime once both arguments are checked.
 */
#include "foundation/formatting/TimerExtensions.h"

#include "core/DateTime.h"
#include "core/Error.h"
#include "foundation/language/Language.h"

namespace kestrova {

QString GetTimerFormat(Seconds timeSpan)
{
    const auto total = static_cast<qint64>(timeSpan.count());
    const auto part = [](qint64 number, const char* unit) {
        return QString::number(number) + Language::GetValue(unit);
    };
    // Hours wrap at a day and minutes at an hour: 187200 s is 52 hours, shown as 2 days and 52 %
    // 24 = 4 hours.
    const QString hours = part(total / 3600 % 24, "TIMER_FORMATTER_HOUR");
    const QString minutes = part(total / 60 % 60, "TIMER_FORMATTER_MINUTE");
    if (timeSpan >= 24h)
        return part(total / 86400, "TIMER_FORMATTER_DAY") + ' ' + hours;
    if (timeSpan >= 1h)
        return hours + ' ' + minutes;
    return minutes + ' ' + part(total % 60, "TIMER_FORMATTER_SECOND");
}

QDateTime ToDateTime(qint64 epochSeconds, DateTimeKind dateTimeKind)
{
    if (epochSeconds < DateTime::MinUnixSeconds || epochSeconds > DateTime::MaxUnixSeconds)
        throw Error("epochSeconds is out of range: {0}", epochSeconds);
    // A cast can put a number outside the named values into the enum.
    if (dateTimeKind < DateTimeKind::Unspecified || dateTimeKind > DateTimeKind::Local)
        throw Error("dateTimeKind is out of range: {0}", dateTimeKind);
    return QDateTime::fromSecsSinceEpoch(epochSeconds, dateTimeKind == DateTimeKind::Local ? Qt::LocalTime : Qt::UTC);
}

} // namespace kestrova
