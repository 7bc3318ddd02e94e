#include "ui/kit/Theme.h"

#include "engine/controls/Label.h"
#include "engine/controls/RichText.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace kestrova {

namespace {

bool IsBright(QColor color)
{
    return color.alphaF() > 0.5 && qGray(color.rgb()) > 135;
}

} // namespace

Theme::Theme(QObject* parent) : QObject(parent)
{
    LoadFonts();
    // No text of the kit's looks is smaller than its smallest type.
    Label::SetSmallestSize(SmallSize);
    SetRichTextTitleFace({DisplayFamily, HeadingSize});
}

void Theme::LoadFonts()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    // The system's typefaces are listed first, so that ours take the place of installed copies, which may be packed.
    QFontDatabase::families();
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFontFromData(QResource(file.filePath()).uncompressedData());
}

QColor Theme::alpha(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor Theme::inkOn(QColor background)
{
    return IsBright(background) ? Night : Text;
}

QColor Theme::pressed(QColor color)
{
    if (color.alpha() == 0)
        return alpha(Text, 0.1);
    return IsBright(color) ? color.darker(120) : color.lighter(140);
}

} // namespace kestrova
