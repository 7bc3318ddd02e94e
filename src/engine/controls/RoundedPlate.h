#pragma once

#include "engine/scene/Fields.h"

#include <QColor>

namespace kestrova {

/// A rounded surface with an optional border inside its edge, drawn as nine pieces of one small picture. It looks as
/// a smoothed rounded rectangle does, but a screenful of them costs the software GL driver a few textured quads each
/// instead of the many thin triangles that smoothing takes.
class RoundedPlate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    STATE_THEN(QColor, color, Color, Qt::white, polish())
    STATE_THEN(double, radius, Radius, 0, polish())
    STATE_THEN(double, borderWidth, BorderWidth, 0, polish())
    STATE_THEN(QColor, borderColor, BorderColor, Qt::transparent, polish())

public:
    explicit RoundedPlate(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// The picture's corner, in pixels, and what its pieces cover, in units.
    int _cornerPixels = 0;
    double _cornerUnits = 0;
    QImage _drawn;
};

} // namespace kestrova
