#pragma once

#include "foundation/http/CalvrethHttpClient.h"

#include <QImage>

namespace kestrova {

/// Pictures come from addresses that the server names, so their bytes are outside input and may be made to exhaust
/// the memory. Nothing shows larger than a phone's screen, so that is what a picture is decoded at, at most.
namespace picture_limits {
inline constexpr int LongestSide = 1920;
inline constexpr qint64 MostPixels = 1920 * 1080;
/// A picture whose full decode would take more than this is refused rather than scaled down: a PNG is decoded whole
/// before it is scaled, and several decode at once, so this bounds what they hold together. The bytes count too, as
/// 16 bits a channel take twice what 8 take.
inline constexpr qint64 MostSourcePixels = 2048 * 2048;
inline constexpr qint64 MostSourceBytes = MostSourcePixels * 4;
/// A progressive JPEG is read whole for each scan. Encoders write about ten; each costs a few milliseconds at the
/// largest size.
inline constexpr int MostJpegScans = 100;
/// What a download can bring.
inline constexpr qint64 LargestFile = CalvrethHttpClient::LargestAnswer;
inline constexpr qint64 LargestDrawing = 1024 * 1024;
/// Bounds of what a drawing draws, in bytes and elements, each <use> counted as all that it stands for: a few
/// elements used over and over draw for minutes.
inline constexpr int MostDrawingElements = 20'000;
/// The elements drawn times the pixels they are drawn at, which a drawing is made smaller to keep within: each
/// element may cover the whole picture, and a thousand stroked shapes over a million pixels take four seconds.
inline constexpr double MostDrawingWork = 1 << 27;
/// The pixels of the edges that a drawing fills and strokes, which it is made smaller to keep within: the rasterizer
/// walks each along its whole length, inside the picture or not, at about ten million pixels a second. The lines that
/// it draws each curve as count too, each as an edge of an eighth of the picture's side.
inline constexpr double MostOutlinePixels = 1 << 23;
/// The curves that a drawing strokes more than a pixel wide, past which it is refused: each costs up to 20 us
/// whatever the picture's size. A path's are within half the elements.
inline constexpr qint64 MostStrokedCurves = 1 << 15;
/// Past these, reading a drawing's markup costs more than its bytes: the XML reader compares each attribute of an
/// element with every earlier one of it, so that one element of 85,000 attributes took 32 s to read, and resolves
/// each prefix against every namespace declared around it. The game's drawings have at most eight attributes an
/// element and two declarations in all.
inline constexpr int MostAttributes = 64;
inline constexpr int MostNamespaceDeclarations = 64;
/// Past this, a drawing's style costs more to apply than about a second: each unit is a simple selector tried on an
/// element, or on one of its ancestors, and a declaration applied to one is several. 2,000 rules tried on 400
/// rectangles, each up through its 200 ancestors on average, took 2.5 s; 40 million declarations applied, 16 s.
inline constexpr double MostStyleWork = 1 << 24;
/// The fonts of the system that a drawing may name: the font engine loads and hints each that it is set in, so that
/// 9,000 texts each in a family of its own took 5 s, whatever their size. The game's drawings name two.
inline constexpr int MostFontFamilies = 16;
/// The fonts that a drawing's texts may be set in, each a family, weight, style and variant, which the font engine
/// loads each: 1,000 weights of one family took 3.7 s. The game's drawings set at most two families and one weight.
inline constexpr int MostFonts = 64;
/// The runs that a drawing's texts may be laid out in, each a text, a span or a change of script or font within one:
/// the font engine outlines each apart, running its face's hinting program anew, up to 0.14 ms each. The game's
/// drawings have at most two texts, of a few runs.
inline constexpr int MostTextRuns = 2'000;
/// The CPU that a decode may take for its file to be kept: one that took longer is not decoded again, as every start
/// would otherwise pay for it once more.
inline constexpr double MostDecodeSeconds = 1;
} // namespace picture_limits

/// The side, in pixels, that a picture's shorter side need not exceed where it is shown: a power of two, or 0 where
/// only the limits above hold. Rounded up, so that a picture shown at nearly the same size decodes once.
int ShownSide(double pixels);

/// The picture in `bytes` of PNG, JPEG or SVG, at most as large as the limits above and `shownSide`, ready to be
/// drawn; a null one for anything else. Runs on any thread.
QImage DecodePicture(const QByteArray& bytes, int shownSide = 0);

/// A picture decoded, and the CPU of its thread that its decode took.
struct TimedDecode
{
    QImage picture;
    double cpuSeconds = 0;

    bool IsCostly() const;
};

/// The CPU past which a decode counts as costly: MostDecodeSeconds, unless a test sets a bound of its own that no
/// machine's speed decides for it. Resets on destruction.
class CostlyDecodeBound
{
public:
    explicit CostlyDecodeBound(double seconds);
    ~CostlyDecodeBound();
    CostlyDecodeBound(const CostlyDecodeBound&) = delete;
    CostlyDecodeBound& operator=(const CostlyDecodeBound&) = delete;

    static double Seconds();
};

/// DecodePicture, timed.
TimedDecode DecodePictureTimed(const QByteArray& bytes, int shownSide = 0);

} // namespace kestrova
