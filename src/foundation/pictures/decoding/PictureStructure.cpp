#include "foundation/pictures/decoding/PictureStructure.h"

#include "foundation/pictures/decoding/PictureDecoder.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <array>
#include <bit>
#include <span>

namespace kestrova::PictureStructure {

namespace {

using namespace picture_limits;

/// What each segment of an outline counts as, in elements: a line across the drawing, filled and stroked, costs more
/// than a shape over it, and a path of many costs as much as so many elements.
constexpr qint64 SegmentWeight = 2;

constexpr qsizetype PngSignature = 8;
// A chunk's length, type and check.
constexpr qsizetype PngChunkFrame = 12;

struct PngHeader
{
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
    int bitsPerPixel = 0;
    bool isInterlaced = false;
};

std::optional<PngHeader> ReadPngHeader(QByteArrayView body)
{
    if (body.size() < 13)
        return std::nullopt;
    const uchar* data = reinterpret_cast<const uchar*>(body.data());
    const int depth = data[8];
    // Channels by colour type: grey, -, colour, palette, grey and alpha, -, colour and alpha.
    constexpr std::array channels{1, 0, 3, 1, 2, 0, 4};
    if (data[9] >= channels.size() || channels[data[9]] == 0 || !std::has_single_bit(unsigned(depth)) || depth > 16)
        return std::nullopt;
    PngHeader header{qFromBigEndian<quint32>(data), qFromBigEndian<quint32>(data + 4), depth, depth * channels[data[9]],
                     data[12] != 0};
    if (header.width == 0 || header.height == 0)
        return std::nullopt;
    return header;
}

/// The bytes that the image data inflates to: a filter byte before each row, for each pass of an interlaced one.
qint64 PngImageDataSize(const PngHeader& header)
{
    struct Pass
    {
        int x, y, xStep, yStep;
    };
    constexpr Pass Whole{0, 0, 1, 1};
    constexpr std::array Interlaced{Pass{0, 0, 8, 8}, Pass{4, 0, 8, 8}, Pass{0, 4, 4, 8}, Pass{2, 0, 4, 4},
                                    Pass{0, 2, 2, 4}, Pass{1, 0, 2, 2}, Pass{0, 1, 1, 2}};
    qint64 size = 0;
    for (const Pass& pass : header.isInterlaced ? std::span<const Pass>(Interlaced) : std::span(&Whole, 1)) {
        const qint64 width = (header.width - pass.x + pass.xStep - 1) / pass.xStep;
        const qint64 rows = (header.height - pass.y + pass.yStep - 1) / pass.yStep;
        if (width > 0 && rows > 0)
            size += rows * (1 + (width * header.bitsPerPixel + 7) / 8);
    }
    return size;
}

/// Inflates a PNG's image data as its chunks come, only to count what it makes.
class Inflation
{
public:
    explicit Inflation(qint64 most) : _left(most) { _isBroken = inflateInit(&_stream) != Z_OK; }
    Inflation(const Inflation&) = delete;
    ~Inflation() { inflateEnd(&_stream); }

    /// False once the data has inflated past the most. A stream that is broken is left to the decoder to refuse.
    bool Take(QByteArrayView data)
    {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        _stream.avail_in = uInt(data.size());
        while (_stream.avail_in > 0 && !_hasEnded && !_isBroken) {
            _stream.next_out = _scratch.data();
            _stream.avail_out = uInt(_scratch.size());
            const int result = inflate(&_stream, Z_NO_FLUSH);
            _left -= qint64(_scratch.size() - _stream.avail_out);
            _hasEnded = result == Z_STREAM_END;
            _isBroken = result != Z_OK && !_hasEnded;
            if (_left < 0)
                return false;
        }
        return true;
    }

private:
    z_stream _stream{};
    qint64 _left;
    bool _hasEnded = false;
    bool _isBroken = false;
    std::array<Bytef, 64 * 1024> _scratch;
};

bool IsPngText(QByteArrayView type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

bool IsJpegMarkerWithoutLength(uchar marker)
{
    // The start and end of the picture, the restart markers and the temporary one.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

/// The element that a reference names: Qt's renderer takes what follows its first character, '#' or not.
QStringView NamedElement(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        // Namespaces are not resolved, so any prefix may stand for the link namespace.
        if (attribute.qualifiedName() == u"href" || attribute.qualifiedName().endsWith(u":href"))
            return attribute.value().mid(1);
    }
    return {};
}

/// The numbers in a path's data or a shape's points, over-counted where they are written oddly and never under.
qsizetype CountNumbers(QStringView text, qsizetype& at)
{
    qsizetype numbers = 0;
    bool isInNumber = false, hasPoint = false, hasExponent = false;
    for (; at < text.size() && !(text[at].isLetter() && text[at] != u'e' && text[at] != u'E'); ++at) {
        const QChar c = text[at];
        const bool isAfterExponent = at > 0 && (text[at - 1] == u'e' || text[at - 1] == u'E');
        if (c.isDigit() && !isInNumber) {
            ++numbers;
            isInNumber = true;
            hasPoint = hasExponent = false;
        } else if (c == u'.' && (!isInNumber || hasPoint || hasExponent)) {
            ++numbers;
            isInNumber = hasPoint = true;
            hasExponent = false;
        } else if (c == u'.') {
            hasPoint = true;
        } else if ((c == u'-' || c == u'+') && !(isInNumber && isAfterExponent)) {
            ++numbers;
            isInNumber = true;
            hasPoint = hasExponent = false;
        } else if ((c == u'e' || c == u'E') && isInNumber) {
            hasExponent = true;
        } else if (!c.isDigit() && c != u'-' && c != u'+') {
            isInNumber = false;
        }
    }
    return numbers;
}

/// The lines and curves of a path's data: each may cross the whole drawing, as an element may cover it. A command's
/// numbers are taken in groups of its arguments; an arc counts as two, for the curves that it is drawn as.
qint64 CountPathSegments(QStringView data)
{
    qint64 segments = 0;
    for (qsizetype at = 0; at < data.size();) {
        const QChar command = data[at].toLower();
        const bool isCommand = data[at].isLetter();
        at += isCommand ? 1 : 0;
        const qsizetype numbers = CountNumbers(data, at);
        const int arguments = command == u'h' || command == u'v'   ? 1
                              : command == u'c'                    ? 6
                              : command == u's' || command == u'q' ? 4
                              : command == u'a'                    ? 7
                                                                   : 2;
        segments += std::max<qint64>(isCommand, (numbers + arguments - 1) / arguments) * (command == u'a' ? 2 : 1);
    }
    return segments;
}

/// An element's name without its prefix, which is how Qt's renderer knows it.
QStringView LocalName(QStringView qualifiedName)
{
    return qualifiedName.sliced(qualifiedName.lastIndexOf(u':') + 1);
}

/// An element whose characters are drawn, each a glyph that may cover the whole drawing.
bool IsText(QStringView name)
{
    return name == u"text" || name == u"tspan" || name == u"textArea";
}

/// A glyph of a font that the drawing defines: it is drawn for each character of a text set in that font.
bool IsGlyph(QStringView name)
{
    return name == u"glyph" || name == u"missing-glyph";
}

/// The segments of the outline that an element draws, beyond the element itself.
qint64 CountOutlineSegments(QStringView qualifiedName, const QXmlStreamAttributes& attributes)
{
    const QStringView name = LocalName(qualifiedName);
    if (name == u"path" || IsGlyph(name))
        return CountPathSegments(attributes.value(QLatin1String("d")));
    if (name == u"polyline" || name == u"polygon") {
        qsizetype at = 0;
        return (CountNumbers(attributes.value(QLatin1String("points")), at) + 1) / 2;
    }
    return 0;
}

/// The end of what runs from `from` to `end`, or the end of `bytes` where it never ends.
qsizetype After(QByteArrayView bytes, qsizetype from, QByteArrayView end)
{
    const qsizetype at = bytes.indexOf(end, from);
    return at < 0 ? bytes.size() : at + end.size();
}

/// The end of the tag or declaration at `at`, past its `>` outside quoted values, or the end of `bytes`.
qsizetype EndOfTag(QByteArrayView bytes, qsizetype at)
{
    for (char quote = 0; ++at < bytes.size();) {
        const char c = bytes[at];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return at + 1;
    }
    return bytes.size();
}

/// The name before the `=` at `at` of a tag, where white space may stand around the `=`.
QByteArrayView AttributeName(QByteArrayView tag, qsizetype at)
{
    qsizetype end = at;
    while (end > 0 && QChar::isSpace(uchar(tag[end - 1])))
        --end;
    qsizetype start = end;
    // Each stop ends the walk back, so that a tag is walked at most twice, however its `=` stand.
    while (start > 0 && !QChar::isSpace(uchar(tag[start - 1])) && !QByteArrayView("<\"'=").contains(tag[start - 1]))
        --start;
    return tag.sliced(start, end - start);
}

/// Whether reading the markup of `bytes` costs about what its bytes do: no tag holds more than the most attributes,
/// no more namespaces are declared than the most, and no document type declares entities, which would expand where
/// they are named. Tags are told from comments, character data and instructions as the XML reader tells them; a
/// tag's attributes are the `=` outside its quoted values, over-counted where it is broken, which the reader refuses.
bool IsCheapToRead(QByteArrayView bytes)
{
    int namespaces = 0;
    for (qsizetype at = bytes.indexOf('<'); at >= 0; at = bytes.indexOf('<', at)) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.startsWith("<!--")) {
            at = After(bytes, at + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            at = After(bytes, at + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            at = After(bytes, at + 2, "?>");
        } else if (rest.startsWith("<!")) {
            // A document type's internal subset, in brackets, is where entities are declared; its quoted names may
            // hold a `>`, as may a declaration's anywhere else, which the reader refuses.
            const qsizetype end = EndOfTag(bytes, at);
            if (bytes.sliced(at, end - at).contains('['))
                return false;
            at = end;
        } else {
            const qsizetype start = at;
            int attributes = 0;
            for (char quote = 0; ++at < bytes.size() && (quote != 0 || bytes[at] != '>');) {
                const char c = bytes[at];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    const QByteArrayView name = AttributeName(bytes.sliced(start, at - start), at - start);
                    namespaces += name == "xmlns" || name.startsWith("xmlns:") ? 1 : 0;
                    if (++attributes > MostAttributes || namespaces > MostNamespaceDeclarations)
                        return false;
                }
            }
        }
    }
    return true;
}

/// What an SVG is made of, for counting what it draws: each element's children, bytes, what it draws itself (its
/// characters each as a glyph of the costliest that the drawing defines, or as an element where it defines none),
/// and the name of the element that it uses, if any.
struct SvgTree
{
    std::vector<std::vector<int>> children;
    std::vector<qint64> bytes;
    std::vector<qint64> own;
    std::vector<QString> references;
    /// Each holder of a name: where several hold one, each is counted.
    QHash<QString, QList<int>> named;

    /// The `index`th part of what `element` draws, its children and then what it uses; -1 past the last.
    int PartOf(int element, qsizetype index) const
    {
        const std::vector<int>& own = children[element];
        if (index < qsizetype(own.size()))
            return own[index];
        const QList<int> used = named.value(references[element]);
        index -= qsizetype(own.size());
        return index < used.size() ? used[index] : -1;
    }
};

/// The tree of the SVG in `bytes`, or nullopt where it names a file, passes `most` written elements, or costs more to
/// read than the bounds above: Qt's renderer opens any local file that an <image> or a style sheet instruction
/// names.
std::optional<SvgTree> ReadSvgTree(const QByteArray& bytes, int most)
{
    if (!IsCheapToRead(bytes))
        return std::nullopt;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    SvgTree tree;
    std::vector<int> open;
    std::vector<qint64> behind;
    std::vector<qint64> characters;
    qint64 glyph = 1;
    int openTexts = 0;
    for (qint64 read = 0; !xml.atEnd();) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction && xml.processingInstructionTarget() == u"xml-stylesheet")
            return std::nullopt;
        if (xml.isStartElement()) {
            const int element = int(tree.children.size());
            const bool isInsideSvg = !open.empty() || xml.name() == u"svg";
            if (!isInsideSvg || xml.name().endsWith(u"image") || element >= most)
                return std::nullopt;
            // The siblings before it and before each of its ancestors, which a selector may step back through.
            const qint64 back = open.empty() ? 0 : qint64(tree.children[open.back()].size()) + behind.back();
            if (!open.empty())
                tree.children[open.back()].push_back(element);
            tree.children.emplace_back();
            tree.bytes.push_back(0);
            tree.own.push_back(1 + SegmentWeight * CountOutlineSegments(xml.name(), xml.attributes()));
            characters.push_back(0);
            if (IsGlyph(LocalName(xml.name())))
                glyph = std::max(glyph, tree.own.back());
            openTexts += IsText(LocalName(xml.name())) ? 1 : 0;
            tree.references.push_back(NamedElement(xml.attributes()).toString());
            for (const QLatin1String name : {QLatin1String("id"), QLatin1String("xml:id")}) {
                if (const auto id = xml.attributes().value(name); !id.isEmpty())
                    tree.named[id.toString()].append(element);
            }
            open.push_back(element);
            behind.push_back(back);
        }
        // What was read since the last token belongs to the element that it opened, closed or lies in.
        if (!open.empty())
            tree.bytes[open.back()] += xml.characterOffset() - std::exchange(read, xml.characterOffset());
        if (xml.isCharacters() && openTexts > 0)
            characters[open.back()] += xml.text().size();
        if (xml.isEndElement()) {
            openTexts -= IsText(LocalName(xml.name())) ? 1 : 0;
            open.pop_back();
            behind.pop_back();
        }
    }
    if (xml.hasError() || tree.children.empty())
        return std::nullopt;
    for (size_t element = 0; element < characters.size(); ++element)
        tree.own[element] += characters[element] * glyph;
    return tree;
}

} // namespace

std::optional<QByteArray> PngWithoutText(const QByteArray& bytes, qint64 mostBytes)
{
    QByteArray withoutText = bytes.left(PngSignature);
    bool hasText = false;
    std::optional<PngHeader> header;
    std::optional<Inflation> imageData;
    for (qsizetype at = PngSignature; at < bytes.size();) {
        if (bytes.size() - at < PngChunkFrame)
            return std::nullopt;
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > bytes.size() - at - PngChunkFrame)
            return std::nullopt;
        const QByteArrayView chunk(bytes.constData() + at, PngChunkFrame + length);
        const QByteArrayView type = chunk.sliced(4, 4);
        const QByteArrayView body = chunk.sliced(8, length);
        at += chunk.size();
        if (!header) {
            // The header comes first, and says how much the rest may make.
            if (type != "IHDR" || !(header = ReadPngHeader(body)))
                return std::nullopt;
            // Qt's decoder makes 8 bytes a pixel of 16 bits a channel, and 4 or fewer of the rest.
            const double decoded = double(header->width) * double(header->height) * (header->depth == 16 ? 8 : 4);
            if (decoded > double(mostBytes))
                return std::nullopt;
            imageData.emplace(PngImageDataSize(*header));
        }
        if (type == "IDAT" && !imageData->Take(body))
            return std::nullopt;
        if (IsPngText(type))
            hasText = true;
        else
            withoutText += chunk;
        if (type == "IEND")
            break;
    }
    if (!header)
        return std::nullopt;
    return hasText ? withoutText : bytes;
}

int CountJpegScans(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    int scans = 0;
    for (qsizetype at = 0; at + 1 < size;) {
        // A marker is 0xFF, any fill of more, then its code; anything else between segments is skipped, as the
        // decoder does.
        if (data[at] != 0xFF || data[at + 1] == 0xFF) {
            ++at;
            continue;
        }
        const uchar marker = data[at + 1];
        at += 2;
        if (marker == 0xD9)
            break;
        if (marker == 0x00 || IsJpegMarkerWithoutLength(marker))
            continue;
        if (at + 1 >= size)
            break;
        at += qsizetype(data[at]) << 8 | data[at + 1];
        if (marker != 0xDA)
            continue;
        ++scans;
        // The coded data of the scan runs to the next marker: a 0xFF that is neither stuffed nor a restart.
        for (; at + 1 < size; ++at) {
            const uchar next = data[at + 1];
            if (data[at] == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                break;
        }
    }
    return scans;
}

std::optional<int> CountDrawnSvgElements(const QByteArray& bytes, int mostElements, qint64 mostBytes)
{
    const std::optional<SvgTree> tree = ReadSvgTree(bytes, mostElements);
    if (!tree)
        return std::nullopt;
    // Depth first without recursion, however deep the drawing nests; each element is counted once, and then known.
    struct Drawn
    {
        qint64 elements = 0;
        qint64 bytes = 0;

        bool Add(const Drawn& part, int mostElements, qint64 mostBytes)
        {
            elements += part.elements;
            bytes += part.bytes;
            return elements <= mostElements && bytes <= mostBytes;
        }
    };
    enum class State
    {
        Unknown,
        Counting,
        Known
    };
    std::vector<State> states(tree->children.size(), State::Unknown);
    std::vector<Drawn> drawn(tree->children.size());
    struct Step
    {
        int element;
        qsizetype next = 0;
    };
    std::vector<Step> path;
    const auto begin = [&](int element) {
        states[element] = State::Counting;
        drawn[element] = {tree->own[element], tree->bytes[element]};
        path.push_back({element});
    };
    begin(0);
    while (!path.empty()) {
        const int element = path.back().element;
        const int part = tree->PartOf(element, path.back().next++);
        if (part < 0) {
            states[element] = State::Known;
            path.pop_back();
            if (!path.empty() && !drawn[path.back().element].Add(drawn[element], mostElements, mostBytes))
                return std::nullopt;
        } else if (states[part] == State::Counting) {
            // It uses itself, or what holds it.
            return std::nullopt;
        } else if (states[part] == State::Unknown) {
            begin(part);
        } else if (!drawn[element].Add(drawn[part], mostElements, mostBytes)) {
            return std::nullopt;
        }
    }
    if (drawn[0].elements > mostElements || drawn[0].bytes > mostBytes)
        return std::nullopt;
    return int(drawn[0].elements);
}

} // namespace kestrova::PictureStructure
