#pragma once

#include <QLocale>
#include <QString>

class QDateTime;

/// Numbers, dates, letter case and order as the player's language writes them. Halves round away from zero.
namespace kestrova::Culture {

/// Makes `name`, such as "tr-TR", the culture of the process. Language calls it whenever the language is set.
void Set(const QString& name);

/// With group separators: 1234 is "1.234" in Turkish.
QString Grouped(double value, int decimals = 0);
/// Without group separators: "1234,50".
QString Fixed(double value, int decimals);
/// With the decimals it needs, at most `maxDecimals`: "12,5" and "100".
QString Number(double value, int maxDecimals = 6);

/// Money: "€9.999", "€12K", "€1,25M", "€2,00B" in Turkish; `simplifyDecimals` writes whole millions as "€5M". It
/// works in single precision, so that 999,999,999 already reads as a billion. `locale` is for a text in a language
/// other than the process's own.
QString Money(qint64 amount, bool euro = true, bool simplifyDecimals = false, const QLocale& locale = QLocale());

/// A price of the shops, in hundredths of its currency, behind the currency's sign as the language writes it:
/// "₺29,99" in Turkish, "₺29.99" in English.
QString Price(qint64 hundredths, const QString& sign);

/// A number already written in the culture, with the percent sign where the language puts it: "%34" in Turkish,
/// "34%" in English.
QString Percent(const QString& number);

/// `time` by a pattern such as "dd MMMM ddd". A "/" stands for the culture's date separator.
QString Date(const QDateTime& time, const QString& pattern);

QString ToUpper(const QString& text, const QLocale& locale = QLocale());
QString ToLower(const QString& text);
/// A text as every search compares it, whatever the language: without case, accents or the dots of i and ı, and with
/// runs of spaces made one, so that "ÇARŞAMBA", "Carsamba" and "çarşamba" read alike, as do "IĞDIR", "ığd" and "Iğdır".
QString Folded(const QString& text);
/// Alphabetical order: negative, zero or positive.
int Compare(const QString& left, const QString& right);

inline bool Less(const QString& left, const QString& right)
{
    return Compare(left, right) < 0;
}

} // namespace kestrova::Culture
