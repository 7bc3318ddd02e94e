/*
 * Turns numbers, prices, countdowns and dates into display texts, leaving translations to Language
 * and number styles to Culture. For a countdown, GetTimerString cuts the span to whole seconds,
 * TimerFigures splits it into padded figures, and one helper per layout joins them.
 */
#include "foundation/formatting/Formatting.h"

#include "core/Culture.h"
#include "foundation/language/Language.h"

namespace kestrova {

namespace {

/// A span as days, hours, minutes and seconds, each of at least two digits.
struct TimerFigures
{
    // Days are not wrapped, while the other figures are: 93784 seconds give 01, 02, 03 and 04. The
    // flags tell the shorter layouts which leading figures to leave out.
    explicit TimerFigures(qint64 total)
        : days(TwoDigits(total / 86400)), hours(TwoDigits(total / 3600 % 24)), minutes(TwoDigits(total / 60 % 60)),
          seconds(TwoDigits(total % 60)), hasDays(total / 86400 >= 1), hasHours(total / 3600 % 24 >= 1)
    {}

    static QString TwoDigits(qint64 number)
    {
        // The sign goes on after the padding, so -5 becomes "-05".
        return (number < 0 ? "-" : "") + QString::number(std::abs(number)).rightJustified(2, u'0');
    }

    QString AllFour() const { return Format("{0} : {1} : {2} : {3}\n", days, hours, minutes, seconds); }

    QString days, hours, minutes, seconds;
    bool hasDays, hasHours;
};

QString PlainTimer(const TimerFigures& time)
{
    // Minutes and seconds are always shown: 7384 seconds give " 02 : 03 : 04".
    return (time.hasDays ? time.days + " :" : "") + (time.hasHours ? " " + time.hours + " :" : "") +
           Format(" {0} : {1}", time.minutes, time.seconds);
}

QString SymbolTimer(const TimerFigures& time, float fontSize)
{
    // The size is turned into text once and shared by the units; the figure itself stays outside
    // the size tag.
    const auto withUnit = [size = Culture::Number(fontSize, 4)](const QString& figure, const char* unit) {
        return Format("{0}<size={1}>{2}</size>", figure, size, Language::GetValue(unit));
    };
    return (time.hasDays ? withUnit(time.days, "TXT_COUNTDOWN_DAY") : "") +
           (time.hasHours ? " " + withUnit(time.hours, "TXT_COUNTDOWN_HOUR") : "") + " " +
           withUnit(time.minutes, "TXT_COUNTDOWN_MINUTES") + " " + withUnit(time.seconds, "TXT_COUNTDOWN_SECOND");
}

QString TimerUnitLine(float fontSize)
{
    // The columns start at each quarter of the width, one for each figure above. The units are 3.5
    // smaller than the given size, so 20 gives 16.5.
    return Format("\n <size={0}><pos=0%>{1}</pos><pos=25%>{2}</pos><pos=50%>{3}</pos><pos=75%>{4}</pos></size>",
                  Culture::Number(fontSize - 3.5, 4), Language::GetValue("TXT_COUNTDOWN_DAY_STORE"),
                  Language::GetValue("TXT_COUNTDOWN_HOUR_STORE"), Language::GetValue("TXT_COUNTDOWN_MINUTES_STORE"),
                  Language::GetValue("TXT_COUNTDOWN_SECOND_STORE"));
}

} // namespace

QString FormatPrice(qint64 price, bool euro, bool simplifyDecimals)
{
    return Culture::Money(price, euro, simplifyDecimals);
}

QString GetOrdinal(int number)
{
    const QString digits = QString::number(number);
    if (Language::IsTurkish())
        return digits + ".";
    // Besides leaving zero without a suffix, this keeps negative remainders from being used as an
    // index below.
    if (number < 1)
        return digits;
    static constexpr std::array Suffixes{"th", "st", "nd", "rd"};
    // Numbers ending in 10 to 19 take "th" whatever their last digit: 112 gives 12 / 10 = 1 and so
    // "112th", while 22 gives "22nd".
    const bool teen = number % 100 / 10 == 1;
    return digits + Suffixes[teen || number % 10 > 3 ? 0 : number % 10];
}

QString GetFormationString(int index)
{
    static constexpr std::array Names{"4-4-2", "4-5-1", "4-3-3", "5-3-2", "5-4-1", "3-4-3", "3-5-2"};
    // The range is checked before the lookup, and any index outside it falls back to the first
    // name.
    return Names[index >= 0 && index < std::ssize(Names) ? index : 0];
}

QString GetTimerString(Seconds remaining, TimerLayout layout, float fontSize)
{
    // Fractions are cut off, so 5.9 seconds show as 05 and the last second already reads 00.
    const TimerFigures time(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
    switch (layout) {
    case TimerLayout::UnitsBelow:
        return time.AllFour() + TimerUnitLine(fontSize);
    case TimerLayout::Zeros:
        return " " + time.AllFour();
    case TimerLayout::Symbols:
        return SymbolTimer(time, fontSize);
    case TimerLayout::Plain:
        break;
    }
    return PlainTimer(time);
}

qint64 ToEpoch(DateTime time)
{
    // The cast drops fractions on both sides of 1970: 1.5 seconds before it gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(time - DateTime::FromUnixSeconds(0)).count();
}

QString DateSpecifyKind(DateTime time, const QString& format)
{
    return Culture::Date(time.ToQDateTime(), format);
}

} // namespace kestrova
