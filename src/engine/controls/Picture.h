#pragma once

#include "engine/controls/PictureCache.h"
#include "engine/scene/Fields.h"

#include <QColor>
#include <QImage>

namespace kestrova {

/// Shows its image, else its art, else its placeholder art, drawn at its size on screen. It takes no size from them.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum FitMode
    {
        Contain,
        Cover,
        Stretch
    };
    Q_ENUM(FitMode)

    /// Which way `fill` runs: from the left, from the bottom, or clockwise from the top.
    enum FillDirection
    {
        Horizontal,
        Vertical,
        Radial
    };
    Q_ENUM(FillDirection)

private:
    STATE_THEN(QImage, image, Image, {}, polish())
    /// The name of one of our SVG files, without its ending.
    STATE_THEN(QString, art, Art, {}, polish())
    STATE_THEN(QString, placeholder, Placeholder, {}, polish())
    /// Multiplies the colours, so white art takes it on.
    STATE_THEN(QColor, tint, Tint, Qt::white, polish())
    STATE_THEN(bool, grey, Grey, false, polish())
    STATE_THEN(FitMode, fit, Fit, Contain, polish())
    STATE_THEN(double, radius, Radius, 0, polish())
    /// How much of the picture shows, from 0 to 1.
    STATE_THEN(double, fill, Fill, 1, polish())
    STATE_THEN(FillDirection, fillMethod, FillMethod, Horizontal, polish())

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// The size of what it shows, one unit to a pixel.
    QSize NativeSize() const;
    void SetNativeSize() { setSize(NativeSize()); }
    void SetActive(bool active) { setVisible(active); }
    /// What it draws at the moment, in pixels, and where in its own units: the shape that a cut-out over it takes.
    const QImage& DrawnImage() const
    {
        Take();
        return _drawn;
    }
    QRectF DrawnArea() const { return _drawnArea; }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QString ShownArt() const { return _art.isEmpty() ? _placeholder : _art; }
    /// What drawing it at `pixels` takes, in values, for a pool thread.
    PictureCache::Drawing::Work DrawingAt(QSize pixels, double scale) const;
    /// Takes the picture that its drawing made.
    void Take() const;
    QImage Filled(const QImage& whole) const;

    /// Begun at polish, on the thread pool, and taken by the frame at the latest.
    mutable std::shared_ptr<PictureCache::Drawing> _drawing;
    mutable QImage _drawn;
    QRectF _drawnArea;
    qint64 _uploadedKey = 0;
};

} // namespace kestrova
