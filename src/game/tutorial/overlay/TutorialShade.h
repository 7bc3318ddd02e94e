#pragma once

#include "engine/scene/Fields.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace kestrova {

/// The dark layer of the tutorial overlay, with a hole over each of its targets. A target that is a picture gives
/// the hole its shape; any other is cut out as a rounded rectangle. The holes follow their targets as they move.
class TutorialShade : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    STATE_THEN(QColor, color, Color, Qt::black, update())
    SETTING(double, radius, 0)

public:
    explicit TutorialShade(QQuickItem* parent = nullptr);

    void SetTargets(const QList<QPointer<QQuickItem>>& targets);
    /// The holes that are there, in order, in this item's coordinates. A hole whose target has gone is empty.
    QList<QRectF> Holes() const { return _holes; }
    /// Takes the targets' places again, and draws only if one has moved.
    void Follow();

    void paint(QPainter* painter) override;

private:
    QRectF PlaceOf(const QQuickItem* target) const;

    QList<QPointer<QQuickItem>> _targets;
    QList<QRectF> _holes;
};

} // namespace kestrova
