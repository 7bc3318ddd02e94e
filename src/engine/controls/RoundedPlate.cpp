/*
 * Draws a small picture of the plate in updatePolish() and spreads it over the item as nine
 * textured pieces in updatePaintNode(). Colour, radius, border and the canvas's scale shape the
 * picture, so a change to them asks for a polish. A change of size moves the pieces, and asks for
 * a new picture only if it changes the radius that can be shown.
 */
#include "engine/controls/RoundedPlate.h"

#include "core/Format.h"
#include "engine/controls/PictureCache.h"
#include "engine/scene/Stage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include <array>
#include <cmath>
#include <memory>

namespace kestrova {

namespace {

/// The picture's middle, of this many pixels, is what the edges and the middle stretch; its outer pixels only border
/// the corners, so that smoothing between pixels never reaches into an arc.
constexpr int Middle = 3;

/// The nine pieces, which share one texture that this node owns.
class PlateNode : public QSGNode
{
public:
    // The pieces borrow it, so a new texture has to be set on each of them when this one is
    // replaced.
    std::unique_ptr<QSGTexture> texture;
    qint64 imageKey = 0;
    std::array<QSGImageNode*, 9> pieces{};
};

QImage DrawPlate(int corner, double radius, double border, QColor fill, QColor edge)
{
    const int side = 2 * corner + Middle;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(image.rect()), radius, radius);
    if (border <= 0) {
        painter.fillPath(outer, fill);
        return image;
    }
    QPainterPath inner;
    // Both arcs share a centre: radius 10 with a border of 4 leaves 6 inside. A border thicker
    // than the radius gives square inner corners.
    const double innerRadius = std::max(0.0, radius - border);
    inner.addRoundedRect(QRectF(image.rect()).adjusted(border, border, -border, -border), innerRadius, innerRadius);
    // Ring and inside are filled apart, so that the edge's colour does not show through a
    // translucent fill.
    painter.fillPath(outer.subtracted(inner), edge);
    painter.fillPath(inner, fill);
    return image;
}

/// Where the three columns (or rows) of pieces start and end, from 0 to `length`.
std::array<double, 4> Cuts(double length, double corner)
{
    // A length of 100 with corners of 8 is cut at 0, 8, 92 and 100. A length of 10 is cut at 0, 5,
    // 5 and 10: the corners are squeezed and the middle has no width.
    const double shown = std::min(corner, length / 2);
    return {0, shown, length - shown, length};
}

} // namespace

RoundedPlate::RoundedPlate(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(Stage::Instance()->Canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
    connect(&_border, &PlateBorder::widthChanged, this, &QQuickItem::polish);
    connect(&_border, &PlateBorder::colorChanged, this, &QQuickItem::polish);
    polish();
}

void RoundedPlate::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // Radius 20 on a wide plate 30 high shows as 15. Growing to 60 shows 20 and needs a new
    // picture; growing on to 80 does not.
    if (ShownRadius() != _shownRadius)
        polish();
    update();
}

void RoundedPlate::updatePolish()
{
    const double scale = Stage::Instance()->PixelScale();
    _shownRadius = ShownRadius();
    const double radius = _shownRadius * scale;
    const double border = std::max(0.0, _border.Width()) * scale;
    // Rounded up so that the whole arc lies within the corner, and at least 1 so that the corner
    // pieces have pixels to show even without radius or border.
    _cornerPixels = int(std::ceil(std::max({radius, border, 1.0})));
    // Back from whole pixels, so that a corner is drawn at the picture's own size: radius 12 at
    // scale 0.6 is 7.2 pixels, takes 8, and covers 13.33 units.
    _cornerUnits = _cornerPixels / scale;
    // Holds whatever DrawPlate() depends on; anything added there belongs here too, or plates that
    // differ would share a picture. Without a border its colour is left out, so such plates do
    // share one.
    const QString key = Format("plate|{0}|{1}|{2}|{3}|{4}", _cornerPixels, radius, border, _color.rgba(),
                               border > 0 ? _border.Color().rgba() : 0);
    _drawn = PictureCache::Instance()->Find(
        key, [&] { return DrawPlate(_cornerPixels, radius, border, _color, _border.Color()); });
    update();
}

QSGNode* RoundedPlate::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The scene graph leaves it to this method to delete the old node when it returns none.
    if (_drawn.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<PlateNode*>(old);
    if (!node) {
        node = new PlateNode;
        for (QSGImageNode*& piece : node->pieces) {
            piece = window()->createImageNode();
            piece->setFiltering(QSGTexture::Linear);
            node->appendChildNode(piece);
        }
    }
    // Resizing keeps the picture and so the texture. Replacing it frees the old one, which the
    // pieces must let go of before the next drawing.
    if (node->imageKey != _drawn.cacheKey() || !node->texture) {
        node->texture.reset(window()->createTextureFromImage(_drawn, QQuickWindow::TextureCanUseAtlas));
        node->imageKey = _drawn.cacheKey();
        for (QSGImageNode* piece : node->pieces)
            piece->setTexture(node->texture.get());
    }
    const double corner = _cornerPixels;
    const std::array<double, 4> source{0, corner, corner + Middle, 2 * corner + Middle};
    // With corners of 8 pixels, the middle is 8 to 11 and the stretched part 9 to 10, with a pixel
    // of the same colours on either side for the smoothing to read.
    const std::array<double, 4> stretched{0, corner + 1, corner + 2, 2 * corner + Middle};
    const std::array<double, 4> columns = Cuts(width(), _cornerUnits);
    const std::array<double, 4> rows = Cuts(height(), _cornerUnits);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            QSGImageNode* piece = node->pieces[row * 3 + column];
            const auto& across = column == 1 ? stretched : source;
            const auto& down = row == 1 ? stretched : source;
            piece->setSourceRect(
                QRectF(QPointF(across[column], down[row]), QPointF(across[column + 1], down[row + 1])));
            piece->setRect(QRectF(QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])));
        }
    }
    return node;
}

} // namespace kestrova
