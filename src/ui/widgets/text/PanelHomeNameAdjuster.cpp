/*
 * Places an icon just past the visible end of a label's text, again whenever the label's x, width
 * or implicit width changes.
 */
#include "ui/widgets/text/PanelHomeNameAdjuster.h"

namespace kestrova {

void PanelHomeNameAdjuster::OnCreate()
{
    for (const auto changed : {&QQuickItem::implicitWidthChanged, &QQuickItem::widthChanged, &QQuickItem::xChanged})
        connect(label, changed, this, &PanelHomeNameAdjuster::Adjust);
}

void PanelHomeNameAdjuster::Adjust()
{
    if (!isVisible() || label->Text().isEmpty())
        return;
    const QPointF end(std::min(label->implicitWidth(), label->width()), 0);
    // An icon 30 wide is centred 20 past the text, a gap of 5.
    const double centre = label->mapToItem(icon->parentItem(), end).x() + icon->width() * 2 / 3;
    icon->setX(centre - icon->width() / 2);
}

} // namespace kestrova
