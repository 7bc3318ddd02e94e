// Feeds arbitrary bytes to the readers of a picture's structure and to the decoder, as a download brings them, at a
// side that the input's length picks. Whatever they are, the readers' answers stay within what they were asked to
// bound, and a decode takes no more than its time and gives no picture larger than the limits and its side.

#include "FuzzRig.h"
#include "foundation/pictures/PictureDecoder.h"
#include "foundation/pictures/PictureStructure.h"
#include "support/base/SanitizerOptions.h"

#include <QImage>

#include <array>

using namespace kestrova;
using namespace kestrova::picture_limits;

namespace {

constexpr std::array ShownSides{0, 64, 128, 256, 512};
/// The sanitizers, and the fuzzer's counters, slow the readers and the measuring of a drawing's outlines by up to 100
/// times (a path of curves that decodes in 0.02 s took 2.5 s), Qt's reading and drawing not: the bound catches what
/// grows faster than the input.
constexpr double MostFuzzedDecodeSeconds = 10 * MostDecodeSeconds;

/// Each side may be rounded up by less than a pixel where it is made smaller.
bool IsWithinLimits(QSize size, int shownSide)
{
    return std::max(size.width(), size.height()) <= LongestSide &&
           qint64(size.width() - 1) * (size.height() - 1) <= MostPixels &&
           (shownSide == 0 || std::min(size.width(), size.height()) <= shownSide);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartApplicationOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto png = PictureStructure::PngWithoutText(bytes, MostSourceBytes))
        Insist(png->size() <= bytes.size() && png->startsWith(bytes.left(8)));
    Insist(PictureStructure::CountJpegScans(bytes) >= 0);
    if (const auto drawn = PictureStructure::CountDrawnSvgElements(bytes, MostDrawingElements, LargestDrawing))
        Insist(*drawn >= 1 && *drawn <= MostDrawingElements);

    const int shownSide = ShownSides[size % ShownSides.size()];
    const TimedDecode decoded = DecodePictureTimed(bytes, shownSide);
    Insist(decoded.cpuSeconds <= MostFuzzedDecodeSeconds);
    Insist(decoded.picture.isNull() || IsWithinLimits(decoded.picture.size(), shownSide));
    return 0;
}
