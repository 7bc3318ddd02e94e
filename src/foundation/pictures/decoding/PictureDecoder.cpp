#include "foundation/pictures/decoding/PictureDecoder.h"

#include "foundation/pictures/decoding/PictureStructure.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <bit>
#include <cmath>

namespace kestrova {

namespace {

using namespace picture_limits;

constexpr auto DrawableFormat = QImage::Format_ARGB32_Premultiplied;
// The least a drawing's longer side is drawn at, in pixels.
constexpr int SmallestDrawing = 256;

// The least side that a picture is decoded at for where it is shown.
constexpr int SmallestShownSide = 64;

/// `natural` shrunk, keeping its shape, until it is within the longest side and `mostPixels`, and its shorter side
/// within `shownSide`.
QSize Bounded(QSize natural, int shownSide, double mostPixels = MostPixels)
{
    QSize size = natural.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).boundedTo(natural);
    if (const double pixels = double(size.width()) * size.height(); pixels > mostPixels)
        size = (QSizeF(size) * std::sqrt(mostPixels / pixels)).toSize();
    if (const int shorter = std::min(size.width(), size.height()); shownSide > 0 && shorter > shownSide)
        size = (QSizeF(size) * (double(shownSide) / shorter)).toSize();
    return size.expandedTo({1, 1});
}

QImage DrawSvg(const QByteArray& bytes, int shownSide)
{
    const std::optional<int> drawn =
        bytes.size() <= LargestDrawing
            ? PictureStructure::CountDrawnSvgElements(bytes, MostDrawingElements, LargestDrawing)
            : std::nullopt;
    if (!drawn)
        return {};
    QSvgRenderer renderer(bytes);
    const QSize natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty())
        return {};
    const int side = std::max(std::max(natural.width(), natural.height()), SmallestDrawing);
    // Each element may cover the whole picture, so the more it draws, the smaller it is drawn.
    const double mostPixels = std::min(double(MostPixels), MostDrawingWork / std::max(*drawn, 1));
    const QSize size = Bounded(natural.scaled(side, side, Qt::KeepAspectRatio), shownSide, mostPixels);
    QImage image(size, DrawableFormat);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

/// The size is read from the header first, so that a picture too large to decode costs nothing.
QImage ReadRaster(const QByteArray& bytes, const char* format, int shownSide)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    const QSize natural = reader.size();
    if (natural.isEmpty() || double(natural.width()) * natural.height() > MostSourcePixels)
        return {};
    if (const QSize shown = Bounded(natural, shownSide); shown != natural)
        reader.setScaledSize(shown);
    return reader.read().convertToFormat(DrawableFormat);
}

} // namespace

int ShownSide(double pixels)
{
    if (!(pixels > 0) || pixels > LongestSide)
        return 0;
    const int side = int(std::bit_ceil(unsigned(std::ceil(std::max(pixels, double(SmallestShownSide))))));
    return side < LongestSide ? side : 0;
}

QImage DecodePicture(const QByteArray& bytes, int shownSide)
{
    if (bytes.size() > LargestFile)
        return {};
    // The format is named, so that a download never picks its own decoder among Qt's plug-ins.
    if (bytes.startsWith("\x89PNG")) {
        const auto png = PictureStructure::PngWithoutText(bytes, MostSourceBytes);
        return png ? ReadRaster(*png, "PNG", shownSide) : QImage();
    }
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureStructure::CountJpegScans(bytes) <= MostJpegScans ? ReadRaster(bytes, "JPEG", shownSide)
                                                                        : QImage();
    return DrawSvg(bytes, shownSide);
}

} // namespace kestrova
