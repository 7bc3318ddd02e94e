#pragma once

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
/// The most bytes that a picture may take: what a download can bring.
inline constexpr qint64 LargestFile = 8 * 1024 * 1024;
inline constexpr qint64 LargestDrawing = 1024 * 1024;
/// Bounds of what a drawing draws, in bytes and elements, each <use> counted as all that it stands for: a few
/// elements used over and over draw for minutes.
inline constexpr int MostDrawingElements = 20'000;
/// The elements drawn times the pixels they are drawn at, which a drawing is made smaller to keep within: each
/// element may cover the whole picture, and a thousand stroked shapes over a million pixels take four seconds.
inline constexpr double MostDrawingWork = 1 << 27;
} // namespace picture_limits

/// The side, in pixels, that a picture's shorter side need not exceed where it is shown: a power of two, or 0 where
/// only the limits above hold. Rounded up, so that a picture shown at nearly the same size decodes once.
int ShownSide(double pixels);

/// The picture in `bytes` of PNG, JPEG or SVG, at most as large as the limits above and `shownSide`, ready to be
/// drawn; a null one for anything else. Runs on any thread. What it costs is bounded only by the limits above and
/// by the structure of the file (PictureStructure.h): a picture from outside is decoded in a worker that the kernel
/// stops (PictureWorkers.h).
QImage DecodePicture(const QByteArray& bytes, int shownSide = 0);

} // namespace kestrova
