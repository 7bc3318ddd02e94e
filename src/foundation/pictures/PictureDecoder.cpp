#include "foundation/pictures/PictureDecoder.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace kestrova {

namespace {

constexpr auto DrawableFormat = QImage::Format_ARGB32_Premultiplied;
// The bounds of a drawing's longer side, in pixels.
constexpr int SmallestDrawing = 256;
constexpr int LargestDrawing = 1920;

/// Qt's renderer opens any local file that an <image> or a style sheet instruction names.
bool IsSelfContainedSvg(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    bool isInsideSvg = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::ProcessingInstruction &&
            xml.processingInstructionTarget() == u"xml-stylesheet")
            return false;
        if (!xml.isStartElement())
            continue;
        isInsideSvg = isInsideSvg || xml.name() == u"svg";
        if (!isInsideSvg || xml.name().endsWith(u"image"))
            return false;
    }
    return !xml.hasError();
}

QImage DrawSvg(const QByteArray& bytes)
{
    QSvgRenderer renderer(bytes);
    const QSize natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty())
        return {};
    const int side = std::clamp(std::max(natural.width(), natural.height()), SmallestDrawing, LargestDrawing);
    QImage image(natural.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}), DrawableFormat);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

QImage DecodePicture(const QByteArray& bytes)
{
    // The format is named, so that a download never picks its own decoder among Qt's plug-ins.
    if (bytes.startsWith("\x89PNG"))
        return QImage::fromData(bytes, "PNG").convertToFormat(DrawableFormat);
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QImage::fromData(bytes, "JPEG").convertToFormat(DrawableFormat);
    return IsSelfContainedSvg(bytes) ? DrawSvg(bytes) : QImage();
}

} // namespace kestrova
