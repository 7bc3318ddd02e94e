#pragma once

#include "core/Clock.h"
#include <QDateTime>

namespace kestrova {

/// A countdown in its two largest units: "2g 4sa", "4sa 18dk" or "18dk 9sn".
QString GetTimerFormat(Seconds timeSpan);

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local
};

/// Unix seconds as the device's time for Local, and as UTC otherwise. Fails outside the years 1 to 9999.
QDateTime ToDateTime(qint64 epochSeconds, DateTimeKind dateTimeKind);

} // namespace kestrova
