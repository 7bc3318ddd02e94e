/*
 * Writes numbers, money and dates in the process's default locale, which `Set` replaces and the
 * other functions read afresh at each call. Plain numbers and money go through `NumberText`, which
 * rounds in decimal before QLocale adds the separators. `Folded` alone depends on no locale, so a
 * search gives the same matches in every language.
 */
#include "core/Culture.h"

#include "core/Format.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace kestrova {

namespace {

/// Rounds the decimal number that `value` stands for, so that 1.005 gives 1.01 though it is stored a little lower.
double RoundedToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Fifteen significant digits drop the binary error: 1.005 * 100 is held as 100.49999999999999,
    // reads back as 100.5 and rounds to 101, which gives 1.01.
    const double rounded = std::round(QString::number(value * scale, 'g', 15).toDouble()) / scale;
    // Negative zero compares equal to 0, so -0.4 without decimals is written "0" and not "-0".
    return rounded == 0 ? 0 : rounded;
}

QString NumberText(double value, int decimals, int shownDecimals, QLocale::NumberOptions options,
                   QLocale locale = QLocale())
{
    locale.setNumberOptions(options);
    return locale.toString(RoundedToDecimals(value, decimals), 'f', shownDecimals);
}

} // namespace

void Culture::Set(const QString& name)
{
    QLocale::setDefault(QLocale(name));
}

QString Culture::Grouped(double value, int decimals)
{
    return NumberText(value, decimals, decimals, QLocale::DefaultNumberOptions);
}

QString Culture::Fixed(double value, int decimals)
{
    return NumberText(value, decimals, decimals, QLocale::OmitGroupSeparator);
}

QString Culture::Number(double value, int maxDecimals)
{
    return NumberText(value, maxDecimals, QLocale::FloatingPointShortest, QLocale::OmitGroupSeparator);
}

QString Culture::Money(qint64 amount, bool euro, bool simplifyDecimals, const QLocale& locale)
{
    const auto value = static_cast<float>(amount);
    const auto inUnitsOf = [&](float unit) {
        const double units = ToText(value / unit).toDouble();
        const bool whole = simplifyDecimals && units == std::trunc(units);
        return whole ? NumberText(units, 0, 0, QLocale::OmitGroupSeparator, locale)
                     : NumberText(units, 2, 2, QLocale::DefaultNumberOptions, locale);
    };
    QString text;
    // The size of the amount picks the unit: 9,999 is written in full, while 12,345 becomes 12.345
    // and then "12K".
    if (std::abs(value) >= 1e9f)
        text = inUnitsOf(1e9f) + "B";
    else if (std::abs(value) >= 1e6f)
        text = inUnitsOf(1e6f) + "M";
    else if (std::abs(value) >= 1e4f)
        text = NumberText(value / 1e3, 0, 0, QLocale::OmitGroupSeparator, locale) + "K";
    else
        text = NumberText(value, 0, 0, QLocale::DefaultNumberOptions, locale);
    return (euro ? "€" : "") + text;
}

QString Culture::Price(qint64 hundredths, const QString& sign)
{
    return QLocale().toCurrencyString(static_cast<double>(hundredths) / 100, sign, 2);
}

QString Culture::Percent(const QString& number)
{
    return QLocale().language() == QLocale::Turkish ? u'%' + number : number + u'%';
}

QString Culture::Date(const QDateTime& time, const QString& pattern)
{
    const QLocale locale;
    // A dot anywhere in the locale's short date turns "dd/MM" into "dd.MM"; a locale that writes
    // dashes still gets slashes.
    const QChar separator = locale.dateFormat(QLocale::ShortFormat).contains(u'.') ? u'.' : u'/';
    return locale.toString(time, QString(pattern).replace(u'/', separator));
}

QString Culture::ToUpper(const QString& text, const QLocale& locale)
{
    return locale.toUpper(text);
}

QString Culture::ToLower(const QString& text)
{
    return QLocale().toLower(text);
}

QString Culture::Folded(const QString& text)
{
    // Decomposing moves the accents, and the dot of İ, into marks of their own; ı has none to lose.
    QString folded;
    // `QChar::toLower` ignores the locale, so "I" becomes "i" in Turkish too.
    for (const QChar letter : text.normalized(QString::NormalizationForm_D))
        if (!letter.isMark())
            folded += letter == u'ı' ? QChar(u'i') : letter.toLower();
    return folded.simplified();
}

int Culture::Compare(const QString& left, const QString& right)
{
    // Making a collator costs far more than a comparison.
    thread_local QCollator collator;
    // The collator outlives the call, so a changed default locale has to be noticed here, or the
    // order of the earlier language would stay.
    if (const QLocale locale; collator.locale() != locale)
        collator.setLocale(locale);
    return collator.compare(left, right);
}

} // namespace kestrova
