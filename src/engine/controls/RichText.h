#pragma once

#include <QString>

namespace kestrova {

/// Turns `<b>`, `<br>`, `<size=N>` and `<pos=N%>` into the HTML that Qt draws. All else is shown as it is written.
QString RichTextToHtml(const QString& text);

} // namespace kestrova
