#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kestrova {

/// The face of a look's titles, which bold text of at least `fromSize` takes inside a text of another face.
struct TitleFace
{
    QString family;
    int fromSize = 0;
};

/// Turns `<b>`, `<br>`, `<size=N>` and `<pos=N%>` into the HTML that Qt draws. All else is shown as it is written.
/// Bold runs as large as the title face's take that face.
QString RichTextToHtml(const QString& text, const TitleFace& title);
QString RichTextToHtml(const QString& text);
/// The title face of every rich text, a measure of the kit that its theme sets.
void SetRichTextTitleFace(TitleFace face);

/// A colour that the server writes as text ("#RRGGBB", "#AARRGGBB" or a colour's name); nothing for any other text.
std::optional<QColor> ColourFromText(const std::optional<QString>& text);

} // namespace kestrova
