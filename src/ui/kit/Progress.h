#pragma once

#include "engine/scene/Fields.h"
#include "ui/kit/Theme.h"

namespace kestrova {

/// How far something has come, from 0 to 1. Its looks are ProgressBar and ProgressRing.
class Progress : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    STATE(double, value, Value, 0)
    STATE(QColor, color, Color, Theme::Action)
    STATE(QColor, trackColor, TrackColor, Theme::Line)

public:
    using QQuickItem::QQuickItem;
};

} // namespace kestrova
