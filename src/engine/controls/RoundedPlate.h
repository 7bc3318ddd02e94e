#pragma once

#include "engine/scene/Fields.h"

#include <QColor>

namespace kestrova {

/// A plate's border, written as a rectangle's is: `border.width`, `border.color`.
class PlateBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    STATE(double, width, Width, 0)
    STATE(QColor, color, Color, Qt::transparent)

public:
    using QObject::QObject;
};

/// A rounded surface with an optional border inside its edge, drawn as nine pieces of one small picture. It looks as
/// a smoothed rounded rectangle does, and takes its `radius` and `border` as one, but a screenful of them costs the
/// software GL driver a few textured quads each instead of the many thin triangles that smoothing takes.
class RoundedPlate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    STATE_THEN(QColor, color, Color, Qt::white, polish())
    STATE_THEN(double, radius, Radius, 0, polish())
    Q_PROPERTY(kestrova::PlateBorder* border READ Border CONSTANT)

public:
    explicit RoundedPlate(QQuickItem* parent = nullptr);

    PlateBorder* Border() { return &_border; }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// The radius as drawn: as a rectangle's, at most half the shorter side.
    double ShownRadius() const { return std::max(0.0, std::min(_radius, std::min(width(), height()) / 2)); }

    PlateBorder _border;
    double _shownRadius = 0;
    /// The picture's corner, in pixels, and what its pieces cover, in units.
    int _cornerPixels = 0;
    double _cornerUnits = 0;
    QImage _drawn;
};

} // namespace kestrova
