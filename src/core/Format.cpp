/*
 * Replaces "{0}", "{1}" and so on in one pass, so braces inside an inserted value are not
 * expanded.
 */
#include "core/Format.h"

namespace kestrova {

QString detail::FillPlaceholders(const QString& pattern, const QStringList& values)
{
    QString filled;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const qsizetype close = pattern[at] == u'{' ? pattern.indexOf(u'}', at) : -1;
        bool numbered = false;
        const uint index = close > at ? QStringView(pattern).sliced(at + 1, close - at - 1).toUInt(&numbered) : 0;
        // A number without a value, such as "{7}" with two values, stays as written.
        if (numbered && index < values.size()) {
            filled += values[index];
            at = close;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace kestrova
