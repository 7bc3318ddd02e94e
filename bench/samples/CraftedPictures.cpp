#include "bench/samples/CraftedPictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace kestrova::CraftedPictures {

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4)));
    chunk.resize(chunk.size() + 4);
    qToBigEndian(crc, chunk.data() + chunk.size() - 4);
    return chunk;
}

QByteArray Deflated(qint64 size, char fill)
{
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray input(1 << 20, fill), output, buffer(1 << 20, '\0');
    for (qint64 left = size; left >= 0;) {
        const qint64 taken = std::min<qint64>(left, input.size());
        left -= taken;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = uInt(taken);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            output.append(buffer.constData(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return output;
}

QByteArray MadePng(quint32 width, quint32 height, int depth, qint64 dataSize, bool interlaced, bool isGrey)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(depth);
    header[9] = char(isGrey ? 0 : 6);
    header[12] = char(interlaced);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", Deflated(dataSize)) + Chunk("IEND", {});
}

QByteArray AfterHeader(const QByteArray& png, const QByteArray& chunks)
{
    // The signature and the header chunk of 13 bytes.
    constexpr qsizetype HeaderEnd = 8 + 12 + 13;
    return png.left(HeaderEnd) + chunks + png.mid(HeaderEnd);
}

QByteArray CompressedText(int number, qint64 size, char fill)
{
    return Chunk("zTXt", "Comment" + QByteArray::number(number) + '\0' + '\0' + Deflated(size, fill));
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QImage Photo(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255));
    }
    return image;
}

QByteArray ManyScans(const QImage& picture, int scans)
{
    const QByteArray jpeg = Encoded(picture, "JPEG", true);
    const qsizetype last = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray many = jpeg.left(end);
    for (qsizetype written = jpeg.count("\xFF\xDA"); written < scans; ++written)
        many += scan;
    return many + "\xFF\xD9";
}

QByteArray Svg(const QByteArray& body, int width, int height)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
           QByteArray::number(width) + "' height='" + QByteArray::number(height) + "'>" + body + "</svg>";
}

QByteArray Repeated(const QByteArray& element, int count)
{
    QByteArray repeated;
    repeated.reserve(element.size() * count);
    for (int index = 0; index < count; ++index)
        repeated += element;
    return repeated;
}

QByteArray TinyCurves(int curves)
{
    QByteArray path = "M0 0";
    for (quint32 point = 0, random = 3; point < quint32(curves) * 3; ++point) {
        random = random * 1'103'515'245 + 12'345;
        path += (point % 3 == 0 ? " C." : " .") + QByteArray::number((random >> 8) % 1000 + 1000).mid(1) + " ." +
                QByteArray::number((random >> 18) % 1000 + 1000).mid(1);
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 1 1'>"
           "<path fill='none' stroke='#58B7FF' stroke-width='.01' d='" +
           path + "'/></svg>";
}

namespace {

/// A path of `lines` lines between points within 128 units, the same for the same seed.
QByteArray RandomLines(int lines, quint32 seed)
{
    QByteArray path = "M0 0";
    for (quint32 line = 0, random = seed; line < quint32(lines); ++line) {
        random = random * 1'103'515'245 + 12'345;
        path += " L" + QByteArray::number(random >> 8 & 127) + ' ' + QByteArray::number(random >> 16 & 127);
    }
    return path;
}

} // namespace

QByteArray OnePath(int lines)
{
    return Svg("<path fill='#FFC247' stroke='#58B7FF' d='" + RandomLines(lines, 1) + "'/>", 100, 100);
}

QByteArray ManyAttributes(int count)
{
    QByteArray attributes;
    for (int attribute = 0; attribute < count; ++attribute)
        attributes += " a" + QByteArray::number(attribute) + "=''";
    return Svg("<rect width='90' height='90' fill='#1C2B47'" + attributes + "/>");
}

QByteArray UniversalRules(int rules, int rectangles)
{
    return Svg("<style>" + Repeated("*{fill:#123}", rules) + "</style>" +
               Repeated("<rect width='90' height='90'/>", rectangles));
}

QByteArray DescendantRules(int rules, int parts, int depth)
{
    return Svg("<style>" + Repeated(Repeated("g ", parts) + "rect{fill:#123}", rules) + "</style>" +
               Repeated("<g><rect width='90' height='90'/>", depth) + Repeated("</g>", depth));
}

QByteArray FontFamilies(int texts)
{
    QByteArray body;
    for (int text = 0; text < texts; ++text)
        body += "<text x='10' y='60' font-size='40' font-family='Family " + QByteArray::number(text) + "'>a</text>";
    return Svg(body);
}

QByteArray TextRuns(int texts)
{
    QByteArray body;
    for (int text = 0; text < texts; ++text)
        body += "<text x='10' y='60' font-size='" + QByteArray::number(10 + text / 100.0, 'f', 2) + "'>a</text>";
    return Svg(body);
}

QByteArray FontWeights(int texts)
{
    QByteArray body;
    for (int text = 0; text < texts; ++text)
        body += "<text x='10' y='60' font-size='40' font-weight='" + QByteArray::number(1 + text % 1'000) +
                "'>\u4E00</text>";
    return Svg(body);
}

QByteArray QuotedEntities(int references)
{
    return "<!DOCTYPE svg SYSTEM 'a>b' [<!ENTITY w '" + QByteArray(4'000, 'W') + "'>]>" +
           Svg("<text y='50'>" + Repeated("&w;", references) + "</text>");
}

QByteArray EscapedRules(int rules, int rectangles)
{
    return Svg("<style>" + Repeated("\\2a{fill:#123}", rules) + "</style>" +
               Repeated("<rect width='90' height='90'/>", rectangles));
}

QByteArray ShortDashes(int lines, bool isOnePath)
{
    QByteArray drawn = isOnePath ? "<path fill='none' stroke='#58B7FF' stroke-width='2' stroke-dasharray='0.01' d='M0 0"
                                 : "<g stroke='#58B7FF' stroke-width='2' stroke-dasharray='0.01'>";
    for (quint32 line = 0, random = 5; line < quint32(lines); ++line) {
        const auto next = [&random] {
            random = random * 1'103'515'245 + 12'345;
            return QByteArray::number(random >> 16 & 127);
        };
        drawn += isOnePath ? " L" + next() + ' ' + next()
                           : "<line x1='" + next() + "' y1='" + next() + "' x2='" + next() + "' y2='" + next() + "'/>";
    }
    return Svg(drawn + (isOnePath ? "'/>" : "</g>"), 100, 100);
}

QByteArray FarEdges(int lines)
{
    QByteArray path = "M0 0";
    for (quint32 line = 0, random = 7; line < quint32(lines); ++line) {
        random = random * 1'103'515'245 + 12'345;
        path += " L" + QByteArray::number((int(random >> 4 & 255) - 128) * 100) + ' ' +
                QByteArray::number((int(random >> 12 & 255) - 128) * 100);
    }
    return Svg("<path fill='#FFC247' d='" + path + "'/>", 100, 100);
}

QByteArray WideStrokes(int lines)
{
    return Svg("<path fill='none' stroke='#58B7FF' stroke-width='10000' d='" + RandomLines(lines, 9) + "'/>", 100, 100);
}

QByteArray DashedCurves(int curves)
{
    return TinyCurves(curves).replace("stroke-width='.01'", "stroke-width='.02' stroke-dasharray='.0001'");
}

QByteArray ManyStops(int stops, int rectangles)
{
    QByteArray gradient = "<defs><linearGradient id='g'>";
    for (int stop = 0; stop < stops; ++stop)
        gradient += "<stop offset='" + QByteArray::number(double(stop) / stops) + "' stop-color='#" +
                    QByteArray::number(0x100000 + stop * 7919 % 0xEFFFFF, 16) + "'/>";
    return Svg(gradient + "</linearGradient></defs>" +
                   Repeated("<rect width='100' height='100' fill='url(#g)'/>", rectangles),
               100, 100);
}

} // namespace kestrova::CraftedPictures
