#include "foundation/pictures/PictureDecoder.h"

#include "foundation/pictures/PictureStructure.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <ctime>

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

/// Measures what a drawing's outlines cost to fill and stroke at the size of the picture, without drawing: the
/// rasterizer walks each edge along its whole length in pixels, inside the picture or not, so that a few lines far
/// beyond it, or stroked thousands of pixels wide, take seconds where the picture has a few thousand pixels.
class OutlineLength final : public QPaintDevice, QPaintEngine
{
public:
    explicit OutlineLength(QSize size) : QPaintEngine(AllFeatures), _size(size) {}

    /// The pixels of the edges drawn so far, and of the outlines of their strokes.
    double Pixels() const { return _pixels; }
    /// The curves stroked so far more than a pixel wide: the stroker offsets each into up to a hundred lines on
    /// either side, however small the picture, so that a text of a few thousand characters of a system font, each a
    /// few dozen curves that its elements do not count, stroked wider than them, took 8 s at one pixel.
    qint64 StrokedCurves() const { return _strokedCurves; }

    QPaintEngine* paintEngine() const override { return const_cast<OutlineLength*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    // A picture within the drawing costs what its pixels do, which the decoder bounds; it is not made a pixmap here,
    // off the main thread.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

    void drawPath(const QPainterPath& path) override
    {
        QPolygonF points;
        double pieces = 0;
        const QPen pen = painter()->pen();
        const bool isStroked =
            pen.style() != Qt::NoPen && (pen.isCosmetic() ? pen.widthF() : pen.widthF() * Scale()) > 1;
        // A quarter of a pixel, in the drawing's units.
        const double flatness = 0.25 / std::max(Scale(), 1e-9);
        for (int index = 0; index < path.elementCount(); ++index) {
            const QPainterPath::Element element = path.elementAt(index);
            if (element.isMoveTo())
                Add(std::exchange(points, {}), false);
            if (element.isCurveTo() && index > 0 && index + 2 < path.elementCount()) {
                // Past a few million, each curve counts as the most, so that the measuring stays cheap.
                const double curve = _counted > MostCountedPieces
                                         ? double(1 << CurvePiecesDepth)
                                         : CurvePieces({path.elementAt(index - 1), element, path.elementAt(index + 1),
                                                        path.elementAt(index + 2)},
                                                       flatness, CurvePiecesDepth);
                _counted += curve;
                pieces += curve;
                _strokedCurves += isStroked ? 1 : 0;
            }
            points.append(element);
        }
        Add(points, false);
        AddCurvePieces(pieces);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        Add(QPolygonF(QList<QPointF>(points, points + count)), mode != PolylineMode);
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return _size.width();
        case PdmHeight:
            return _size.height();
        case PdmWidthMM:
            return _size.width() * 254 / 960;
        case PdmHeightMM:
            return _size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    /// How often the rasterizer halves a curve at most: it draws each as up to 2^9 lines.
    static constexpr int CurvePiecesDepth = 9;
    /// The picture's longer side over the pixels of edge that a line of a curve costs as much as.
    static constexpr double CurvePiecesPerPixel = 8;
    /// The lines of curves counted one by one; a few milliseconds.
    static constexpr double MostCountedPieces = 1 << 21;

    /// How much the painter's transform enlarges the drawing.
    double Scale() const { return std::sqrt(std::abs(painter()->combinedTransform().determinant())); }

    /// The lines that the rasterizer draws a curve of `points` (its ends and controls, before the painter's
    /// transform) as. It halves the curve until each piece is flat enough, and a piece less than one unit long is
    /// flat only once its controls are within a quarter of a pixel of its start: a curve that the transform makes
    /// large, as in a drawing of a few units shown at hundreds of pixels, becomes hundreds of lines, a few times more
    /// for its stroke, however short its edges are.
    static double CurvePieces(const std::array<QPointF, 4>& points, double flatness, int depth)
    {
        const QPointF chord = points[3] - points[0];
        const QPointF first = points[0] - points[1];
        const QPointF second = points[0] - points[2];
        double length = std::abs(chord.x()) + std::abs(chord.y());
        double distance = 0;
        if (length > 1) {
            distance = std::abs(chord.x() * first.y() - chord.y() * first.x()) +
                       std::abs(chord.x() * second.y() - chord.y() * second.x());
        } else {
            distance = std::abs(first.x()) + std::abs(first.y()) + std::abs(second.x()) + std::abs(second.y());
            length = 1;
        }
        if (depth == 0 || distance < flatness * length)
            return 1;
        const QPointF a = (points[0] + points[1]) / 2, b = (points[1] + points[2]) / 2, c = (points[2] + points[3]) / 2;
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
        return CurvePieces({points[0], a, ab, middle}, flatness, depth - 1) +
               CurvePieces({middle, bc, c, points[3]}, flatness, depth - 1);
    }

    /// Each line of a curve costs the more, the larger the picture, about as much as an edge of an eighth of its side:
    /// a thousand curves of 2^9 lines each, stroked 2.6 pixels wide, took 0.9 s at 128 pixels, 1.8 s at 256 and 7 s
    /// at 512, where their edges are a few hundred thousand pixels long. A stroke's outline runs along both sides.
    void AddCurvePieces(double pieces)
    {
        if (pieces == 0)
            return;
        const QPainter* const drawing = painter();
        const double scale = Scale();
        double outlines = drawing->brush().style() != Qt::NoBrush ? 1 : 0;
        // A stroke thinner than a pixel is drawn as lines of its own, its curves flattened at the picture's size.
        if (const QPen pen = drawing->pen();
            pen.style() != Qt::NoPen && (pen.isCosmetic() ? pen.widthF() : pen.widthF() * scale) >= 1)
            outlines += 2;
        _pixels += outlines * pieces * std::max(_size.width(), _size.height()) / CurvePiecesPerPixel;
    }

    /// An outline of lines and the control points of curves, which a curve's own length never passes.
    void Add(const QPolygonF& outline, bool isClosed)
    {
        if (outline.size() < 2 && !isClosed)
            return;
        const QPainter* const drawing = painter();
        const QTransform transform = drawing->combinedTransform();
        const QPolygonF device = transform.map(outline);
        double length = 0;
        for (qsizetype index = 1; index < device.size(); ++index)
            length += QLineF(device[index - 1], device[index]).length();
        // A shape is filled closed, whatever its outline says.
        length += QLineF(device.constLast(), device.constFirst()).length();
        const QPen pen = drawing->pen();
        if (drawing->brush().style() != Qt::NoBrush)
            _pixels += length;
        if (pen.style() != Qt::NoPen) {
            // Both sides of each segment, and its joins or caps, which a miter takes out to four widths; a stroke
            // wider than the picture costs the more, the wider it is.
            const double width = std::max(
                pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::sqrt(std::abs(transform.determinant())), 1.0);
            const double joins = 8 * width * std::max(width / std::max(_size.width(), _size.height()), 1.0);
            _pixels += 2 * length + joins * double(device.size());
        }
    }

    QSize _size;
    double _pixels = 0;
    double _counted = 0;
    qint64 _strokedCurves = 0;
};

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
    QSize size = Bounded(natural.scaled(side, side, Qt::KeepAspectRatio), shownSide, mostPixels);
    // The outlines' lengths grow with the size that they are drawn at.
    OutlineLength outlines(size);
    QPainter measuring(&outlines);
    renderer.render(&measuring);
    measuring.end();
    // The stroker offsets each curve whatever the picture's size, so that a drawing smaller costs as much.
    if (outlines.StrokedCurves() > MostStrokedCurves)
        return {};
    // A scale past the largest number makes lengths that are none, which no bound holds: such a drawing is drawn at
    // the least, as one of endless edges is.
    if (const double pixels = outlines.Pixels(); !(pixels <= MostOutlinePixels)) {
        const double shrink = std::isfinite(pixels) ? MostOutlinePixels / pixels : 0;
        size = (QSizeF(size) * shrink).toSize().expandedTo({1, 1});
    }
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

namespace {
/// Read on the decoding threads, set on the main one.
std::atomic<double> costlyDecodeSeconds = picture_limits::MostDecodeSeconds;
} // namespace

bool TimedDecode::IsCostly() const
{
    return cpuSeconds > CostlyDecodeBound::Seconds();
}

CostlyDecodeBound::CostlyDecodeBound(double seconds)
{
    costlyDecodeSeconds = seconds;
}

CostlyDecodeBound::~CostlyDecodeBound()
{
    costlyDecodeSeconds = picture_limits::MostDecodeSeconds;
}

double CostlyDecodeBound::Seconds()
{
    return costlyDecodeSeconds;
}

TimedDecode DecodePictureTimed(const QByteArray& bytes, int shownSide)
{
    const auto cpuSeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    };
    const double start = cpuSeconds();
    QImage picture = DecodePicture(bytes, shownSide);
    return {std::move(picture), cpuSeconds() - start};
}

} // namespace kestrova
