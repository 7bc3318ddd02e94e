// Feeds arbitrary text to the rich text of the server's notes and to the colours that it writes as text.

#include "FuzzRig.h"
#include "engine/controls/RichText.h"

#include <QRegularExpression>

using namespace kestrova;

namespace {

// The HTML holds no markup but its own: whatever the text wrote comes out escaped.
bool HoldsOnlyOwnMarkup(const QString& html)
{
    static const QRegularExpression own(R"(<(/?(span|table|tr|td)|br)[ >])");
    for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at + 1)) {
        if (!own.match(html, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                 .hasMatch())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartApplicationOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Insist(HoldsOnlyOwnMarkup(RichTextToHtml(text)));
    if (const std::optional<QColor> colour = ColourFromText(text))
        Insist(colour->isValid());
    return 0;
}
