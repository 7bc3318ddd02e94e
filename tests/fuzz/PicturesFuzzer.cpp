// Feeds arbitrary bytes to the readers of a picture's structure and to the decoder, as a download brings them, at a
// side that the input's length picks. Whatever they are, the readers' answers stay within what they were asked to
// bound, and a decode gives no picture larger than the limits and its side. What a decode costs is the worker's to
// bound, which ends it past its CPU and memory; here the fuzzer's own time-out catches one that never ends.

#include "FuzzRig.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/PictureStructure.h"
#include "support/base/SanitizerOptions.h"

#include <QImage>

#include <array>

using namespace kestrova;
using namespace kestrova::picture_limits;

namespace {

constexpr std::array ShownSides{0, 64, 128, 256, 512};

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
    const QImage decoded = DecodePicture(bytes, shownSide);
    Insist(decoded.isNull() || IsWithinLimits(decoded.size(), shownSide));
    return 0;
}
