/*
 * Fills the item with one colour and then erases a hole from it for each target that has a place.
 * SetTargets and Follow measure the targets into _holes, which matches _targets index by index,
 * and ask for a repaint. Follow has to be called from outside, since nothing here watches the
 * targets.
 */
#include "game/tutorial/overlay/TutorialShade.h"

#include "engine/controls/Picture.h"

#include <QPainter>

namespace kestrova {

TutorialShade::TutorialShade(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TutorialShade::SetTargets(const QList<QPointer<QQuickItem>>& targets)
{
    _targets = targets;
    _holes.clear();
    for (const QPointer<QQuickItem>& target : _targets)
        _holes.append(PlaceOf(target));
    update();
}

QRectF TutorialShade::PlaceOf(const QQuickItem* target) const
{
    // A destroyed or hidden target gets an empty rectangle, which paint() skips.
    if (!target || !target->isVisible())
        return {};
    return target->mapRectToItem(this, target->boundingRect());
}

void TutorialShade::Follow()
{
    bool moved = false;
    for (qsizetype i = 0; i < _targets.size(); ++i) {
        const QRectF now = PlaceOf(_targets[i]);
        if (now != _holes[i]) {
            _holes[i] = now;
            moved = true;
        }
    }
    if (moved)
        update();
}

void TutorialShade::paint(QPainter* painter)
{
    painter->fillRect(boundingRect(), _color);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // From here drawing erases by the source's alpha, whatever its colour, so transparent parts of
    // a picture keep the shade. The fill has to come before.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (qsizetype i = 0; i < _targets.size(); ++i) {
        if (_holes[i].isEmpty())
            continue;
        const auto* picture = qobject_cast<const Picture*>(_targets[i].data());
        if (picture && !picture->DrawnImage().isNull()) {
            const QRectF area = picture->mapRectToItem(this, picture->DrawnArea());
            painter->drawImage(area, picture->DrawnImage());
            continue;
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawRoundedRect(_holes[i], radius, radius);
    }
}

} // namespace kestrova
