#include "foundation/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <bit>

namespace kestrova {

namespace {

using namespace picture_limits;

constexpr auto DrawableFormat = QImage::Format_ARGB32_Premultiplied;
// The least a drawing's longer side is drawn at, in pixels.
constexpr int SmallestDrawing = 256;

// The least side that a picture is decoded at for where it is shown.
constexpr int SmallestShownSide = 64;

/// `natural` shrunk, keeping its shape, until it is within the longest side and the most pixels, and its shorter
/// side within `shownSide`.
QSize Bounded(QSize natural, int shownSide)
{
    QSize size = natural.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).boundedTo(natural);
    if (const double pixels = double(size.width()) * size.height(); pixels > MostPixels)
        size = (QSizeF(size) * std::sqrt(MostPixels / pixels)).toSize();
    if (const int shorter = std::min(size.width(), size.height()); shownSide > 0 && shorter > shownSide)
        size = (QSizeF(size) * (double(shownSide) / shorter)).toSize();
    return size.expandedTo({1, 1});
}

/// Qt's renderer opens any local file that an <image> or a style sheet instruction names, and its time and memory
/// grow with the number of elements.
bool IsSelfContainedSvg(const QByteArray& bytes)
{
    if (bytes.size() > LargestDrawing)
        return false;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    bool isInsideSvg = false;
    int elements = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::ProcessingInstruction &&
            xml.processingInstructionTarget() == u"xml-stylesheet")
            return false;
        if (!xml.isStartElement())
            continue;
        isInsideSvg = isInsideSvg || xml.name() == u"svg";
        if (!isInsideSvg || xml.name().endsWith(u"image") || ++elements > MostDrawingElements)
            return false;
    }
    return !xml.hasError();
}

QImage DrawSvg(const QByteArray& bytes, int shownSide)
{
    QSvgRenderer renderer(bytes);
    const QSize natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty())
        return {};
    const int side = std::max(std::max(natural.width(), natural.height()), SmallestDrawing);
    QImage image(Bounded(natural.scaled(side, side, Qt::KeepAspectRatio), shownSide), DrawableFormat);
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
    if (bytes.startsWith("\x89PNG"))
        return ReadRaster(bytes, "PNG", shownSide);
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return ReadRaster(bytes, "JPEG", shownSide);
    return IsSelfContainedSvg(bytes) ? DrawSvg(bytes, shownSide) : QImage();
}

} // namespace kestrova
