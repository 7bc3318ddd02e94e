#pragma once

#include "core/Clock.h"
#include "core/DateTime.h"

#include <QString>

// Display texts in the current language and culture. Plain numbers and dates are in core/Culture.h.
namespace kestrova {

/// In Turkish "€9.999", "€12K", "€1,25M", "€2,00B". `simplifyDecimals` writes whole millions as "€5M".
QString FormatPrice(qint64 price, bool euro = true, bool simplifyDecimals = false);
/// "3." or "3rd".
QString GetOrdinal(int number);
/// "4-3-3"; an unknown index is "4-4-2".
QString GetFormationString(int index);

enum class TimerLayout
{
    /// " 04 : 05", with days and hours in front when there are any.
    Plain,
    /// Like Plain, with a small unit after each figure in place of the colons.
    Symbols,
    /// All four figures, also when they are zero.
    Zeros,
    /// All four figures, with their units on a line below.
    UnitsBelow
};

/// A countdown. The layouts with units are rich text and set those in `fontSize`.
QString GetTimerString(Seconds remaining, TimerLayout layout = TimerLayout::Plain, float fontSize = 0);

/// Whole seconds since 1970, truncated toward zero.
qint64 ToEpoch(DateTime time);
/// The UTC reading of `time` by a pattern of Culture::Date().
QString DateSpecifyKind(DateTime time, const QString& format);

} // namespace kestrova
