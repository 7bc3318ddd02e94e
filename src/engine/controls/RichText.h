#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kestrova {

/// Turns `<b>`, `<br>`, `<size=N>` and `<pos=N%>` into the HTML that Qt draws. All else is shown as it is written.
QString RichTextToHtml(const QString& text);

/// A colour that the server writes as text ("#RRGGBB", "#AARRGGBB" or a colour's name); nothing for any other text.
std::optional<QColor> ColourFromText(const std::optional<QString>& text);

} // namespace kestrova
