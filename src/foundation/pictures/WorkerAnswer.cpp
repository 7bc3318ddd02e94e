#include "foundation/pictures/WorkerAnswer.h"

#include "core/Format.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <cstring>

namespace kestrova {

namespace {

constexpr qint64 HeadBytes = sizeof(WorkerWire::Answer);

/// Whether a picture of `width` x `height` is one that DecodePicture could give at `shownSide`. Each side may be
/// rounded up by less than a pixel where the decoder makes a picture smaller.
bool MayBeDecoded(qint32 width, qint32 height, int shownSide)
{
    using namespace picture_limits;
    return width > 0 && height > 0 && width <= LongestSide && height <= LongestSide &&
           qint64(width - 1) * (height - 1) <= MostPixels && (shownSide <= 0 || std::min(width, height) <= shownSide);
}

} // namespace

WorkerAnswer::Step WorkerAnswer::Take(QByteArrayView bytes)
{
    if (_step != Step::More)
        return bytes.isEmpty() || _step == Step::Hostile ? _step : Refuse("more than its picture");
    if (_pixelBytes < 0) {
        const qsizetype taken = std::min<qsizetype>(bytes.size(), HeadBytes - _head.size());
        _head += bytes.first(taken);
        bytes = bytes.sliced(taken);
        if (_head.size() < HeadBytes)
            return _step;
        WorkerWire::Answer head;
        std::memcpy(&head, _head.constData(), HeadBytes);
        const bool isRefusal = head.width == 0 && head.height == 0;
        if (!isRefusal && !MayBeDecoded(head.width, head.height, _shownSide))
            return Refuse(Format("a picture of {0} x {1}", head.width, head.height));
        _pixelBytes = qint64(head.width) * head.height * 4;
        if (!isRefusal)
            _picture = QImage(head.width, head.height, QImage::Format_ARGB32_Premultiplied);
    }
    if (bytes.size() > _pixelBytes - _received)
        return Refuse("more than its picture");
    // The rows of a picture of 32 bits a pixel follow one another without a gap. One that could not be made here
    // takes its bytes all the same, and is a refusal.
    if (!_picture.isNull())
        std::memcpy(_picture.bits() + _received, bytes.data(), size_t(bytes.size()));
    _received += bytes.size();
    if (_received == _pixelBytes)
        _step = Step::Whole;
    return _step;
}

WorkerAnswer::Step WorkerAnswer::Refuse(QString fault)
{
    _fault = std::move(fault);
    _picture = QImage();
    return _step = Step::Hostile;
}

} // namespace kestrova
