/*
 * Builds and reads decimal amounts as text, so no digit passes through binary floating point.
 */
#include "core/Decimal.h"

#include <QRegularExpression>

namespace kestrova {

Decimal::Decimal(qint64 units, int scale)
{
    _text = QString::number(units).remove(u'-');
    if (scale > 0) {
        // Padding to `scale + 1` digits leaves one before the point: 5 at scale 2 becomes "005",
        // then "0.05".
        _text = _text.rightJustified(scale + 1, u'0');
        _text.insert(_text.size() - scale, u'.');
    }
    if (units < 0)
        _text.prepend(u'-');
}

std::optional<Decimal> Decimal::Parse(const QString& text)
{
    // The middle group drops leading zeros.
    static const QRegularExpression invariant(QStringLiteral(R"(\A(-?)(?:0(?=[0-9]))*+([0-9]++(?:\.[0-9]++)?)\z)"));
    const QRegularExpressionMatch match = invariant.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    Decimal amount;
    amount._text = match.captured(1) + match.captured(2);
    return amount;
}

QString Decimal::Normalized() const
{
    QString text = _text;
    // Zeros go only while there is a point, so "100.00" ends as "100" and not as "1".
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

} // namespace kestrova
