#pragma once

#include <QColor>
#include <optional>

namespace kestrova {

/// A colour as the server writes it: "#RGB", "#RRGGBB", either with the alpha at its end, or a name.
inline std::optional<QColor> ParseHtmlColor(QString text)
{
    if (text.startsWith('#') && text.size() == 5)
        text = QString("#%1%1%2%2%3%3%4%4").arg(text[1], text[2], text[3], text[4]);
    // Qt reads the alpha first.
    if (text.startsWith('#') && text.size() == 9)
        text = '#' + text.right(2) + text.mid(1, 6);
    const QColor color = QColor::fromString(text);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

} // namespace kestrova
