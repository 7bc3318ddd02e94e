/*
 * Draws an image or a piece of art at its exact size in screen pixels and shows it as one texture.
 * A change of a property, size, scale or visibility asks for a polish, where updatePolish begins a
 * drawing through PictureCache. Take collects the result, at once if it is done, else when the
 * frame or DrawnImage needs it. The fill is cut afterwards and is no part of the cached picture,
 * so a moving fill reuses the same drawing.
 */
#include "engine/controls/Picture.h"

#include "engine/controls/PictureCache.h"
#include "engine/scene/Stage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace kestrova {

namespace {

QImage CutOut(const QImage& image, const QPainterPath& shape)
{
    QImage cut(image.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, image);
    return cut;
}

// Expects premultiplied pixels. The tint is premultiplied too, so a half transparent white becomes
// 128 in all four channels and fades colour and alpha alike. Grey is applied before the tint,
// which therefore still colours a grey picture.
void Recolour(QImage& image, QColor tint, bool grey)
{
    const QRgb by = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
            const QRgb from = grey ? qRgba(qGray(*pixel), qGray(*pixel), qGray(*pixel), qAlpha(*pixel)) : *pixel;
            *pixel = qRgba(qRed(from) * qRed(by) / 255, qGreen(from) * qGreen(by) / 255, qBlue(from) * qBlue(by) / 255,
                           qAlpha(from) * qAlpha(by) / 255);
        }
    }
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(Stage::Instance()->Canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
}

QSize Picture::NativeSize() const
{
    return _image.isNull() ? PictureCache::Instance()->ArtSize(ShownArt()) : _image.size();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // updatePolish does nothing while the item is hidden, so changes made in that time are caught
    // up on here.
    if ((change == ItemVisibleHasChanged && data.boolValue) || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void Picture::updatePolish()
{
    if (!isVisible())
        return;
    // Comes before the early return below, so that a picture with nothing left to draw also loses
    // its old node.
    update();
    _drawing.reset();
    _drawn = {};
    const QSizeF native = NativeSize();
    if (native.isEmpty() || size().isEmpty() || !(_fill > 0))
        return;

    // With Contain, a native size of 200x100 in an item of 100x100 gives 100x50, centred at y 25.
    _drawnArea.setSize(_fit == Contain ? native.scaled(size(), Qt::KeepAspectRatio) : size());
    _drawnArea.moveCenter(boundingRect().center());
    const double scale = Stage::Instance()->PixelScale();
    const QSize pixels = (_drawnArea.size() * scale).toSize().expandedTo({1, 1});
    // Has to name each value that the work from DrawingAt depends on, or two different pictures
    // would share one cache entry.
    const QString key = Format("{0}|{1}|{2}x{3}|{4}|{5}|{6}|{7}", _image.cacheKey(), ShownArt(), pixels.width(),
                               pixels.height(), int(_fit), qRound(_radius * scale), _tint.rgba(), int(_grey));
    // The pictures of a frame draw side by side on the pool while the frame polishes the rest.
    _drawing = PictureCache::Instance()->Begin(key, DrawingAt(pixels, scale));
    if (_drawing->IsDone())
        Take();
}

void Picture::Take() const
{
    // The exchange empties _drawing, so the fill is cut once per drawing and further calls change
    // nothing.
    if (_drawing)
        _drawn = Filled(std::exchange(_drawing, nullptr)->Result());
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    Take();
    if (_drawn.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // The texture is uploaded again just for a new image or a new node; a mere move needs no more
    // than the new rectangle.
    if (std::exchange(_uploadedKey, _drawn.cacheKey()) != _drawn.cacheKey() || !old) {
        node->setTexture(window()->createTextureFromImage(_drawn, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(_drawn.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(_drawnArea);
    return node;
}

PictureCache::Drawing::Work Picture::DrawingAt(QSize pixels, double scale) const
{
    PictureCache& cache = *PictureCache::Instance();
    // For Cover, art of 200x100 on 100x100 pixels is drawn at 200x100, and the work then cuts out
    // the middle from x 50.
    const QSize whole = _fit == Cover ? NativeSize().scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels;
    std::shared_ptr<PictureCache::ParsedArt> art;
    QString artKey;
    QImage image = _image;
    if (image.isNull()) {
        artKey = PictureCache::ArtKey(ShownArt(), whole);
        if (std::optional<QImage> kept = cache.Kept(artKey))
            image = *std::move(kept);
        else
            art = cache.Parsed(ShownArt());
    }
    // Captures values and no `this`, since a pool thread may run it while the item changes or goes
    // away.
    return [image, art, artKey, whole, pixels, tint = _tint, grey = _grey, radius = _radius * scale] {
        PictureCache::Drawing::Drawn drawn;
        QImage picture = image;
        if (art) {
            picture = art->Draw(whole);
            // The art is handed back before crop, tint and corners, so that pictures with another
            // look can start from it.
            drawn.artKey = artKey;
            drawn.art = picture;
        } else if (picture.size() != whole) {
            picture = picture.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (whole != pixels)
            picture =
                picture.copy({QPoint(whole.width() - pixels.width(), whole.height() - pixels.height()) / 2, pixels});
        if (grey || tint != Qt::white)
            Recolour(picture, tint, grey);
        if (radius > 0) {
            QPainterPath rounded;
            rounded.addRoundedRect(picture.rect(), radius, radius);
            picture = CutOut(picture, rounded);
        }
        drawn.image = picture;
        return drawn;
    };
}

QImage Picture::Filled(const QImage& whole) const
{
    // The same image keeps its cache key, which spares a new upload.
    if (_fill >= 1)
        return whole;
    const QRectF area = whole.rect();
    QPainterPath shown;
    if (_fillMethod == Horizontal) {
        shown.addRect(0, 0, area.width() * _fill, area.height());
    } else if (_fillMethod == Vertical) {
        shown.addRect(0, area.height() * (1 - _fill), area.width(), area.height() * _fill);
    } else {
        shown.moveTo(area.center());
        // The ellipse is three times the picture's size, so its curve stays outside the corners.
        // The sweep starts at the top and runs clockwise: a fill of 0.25 turns by -90 degrees and
        // shows the upper right quarter.
        shown.arcTo(area.adjusted(-area.width(), -area.height(), area.width(), area.height()), 90, -360 * _fill);
    }
    return CutOut(whole, shown);
}

} // namespace kestrova
