#include "ui/kit/Icon.h"

#include "ui/kit/Theme.h"

namespace kestrova {

Icon::Icon(QQuickItem* parent) : Label(parent)
{
    Theme::LoadFonts();
    SetColor(Theme::Text);
    SetHorizontalAlignment(Qt::AlignHCenter);
}

void Icon::componentComplete()
{
    Label::componentComplete();
    ShowSymbol();
}

void Icon::ShowSymbol()
{
    if (!isComponentComplete())
        return;
    QFont font(Theme::IconFamily);
    font.setPixelSize(std::max(1, _size));
    SetFont(font);
    // The typeface joins the letters of a name that it knows into one square symbol.
    SetText(_name);
    if (implicitWidth() > font.pixelSize() * 1.5)
        qWarning("There is no icon named %s", qUtf8Printable(_name));
}

} // namespace kestrova
