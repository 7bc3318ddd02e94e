#include "ui/kit/Icon.h"

#include "ui/kit/Theme.h"

namespace kestrova {

namespace {

QFont SymbolFont(int size)
{
    QFont font(Theme::IconFamily);
    font.setPixelSize(std::max(1, size));
    return font;
}

} // namespace

Icon::Icon(QQuickItem* parent) : Label(parent)
{
    Theme::LoadFonts();
    SetColor(Theme::Text);
    SetHorizontalAlignment(Qt::AlignHCenter);
}

void Icon::componentComplete()
{
    SetFont(SymbolFont(_size));
    Label::componentComplete();
    ShowSymbol();
}

void Icon::ShowSymbol()
{
    if (!isComponentComplete())
        return;
    const QFont font = SymbolFont(_size);
    SetFont(font);
    // The typeface joins the letters of a name that it knows into one square symbol.
    SetText(_name);
    if (implicitWidth() > font.pixelSize() * 1.5)
        qWarning("There is no icon named %s", qUtf8Printable(_name));
}

} // namespace kestrova
