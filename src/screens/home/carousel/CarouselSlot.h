#pragma once

#include "engine/scene/Fields.h"

#include <QQuickItem>

namespace kestrova {

/// Marks one of the carousel's three places: where a button stands there, how large it is, and its label's size.
class CarouselSlot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    STATE(double, fontSize, FontSize, 0)
};

} // namespace kestrova
