// Feeds arbitrary bytes to the reader of a picture worker's answer, as the client takes them from the pipe: the
// input's first byte picks the side that was asked for and its second the size of the pieces that the bytes come in.
// Whatever they are, the reader takes no byte past its picture, gives a picture only once its head and every pixel
// are in, and no picture larger than the limits and the side asked.

#include "FuzzRig.h"
#include "foundation/pictures/WorkerAnswer.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <array>
#include <cstring>

using namespace kestrova;

namespace {

constexpr std::array ShownSides{0, 64, 128, 256, 512};
constexpr qsizetype HeadBytes = sizeof(WorkerWire::Answer);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int shownSide = ShownSides[data[0] % ShownSides.size()];
    const qsizetype piece = data[1] + 1;
    const QByteArrayView bytes(data + 2, qsizetype(size - 2));

    WorkerAnswer answer(shownSide);
    WorkerAnswer::Step step = WorkerAnswer::Step::More;
    qsizetype whole = -1;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        const WorkerAnswer::Step before = step;
        step = answer.Take(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        Insist(step == answer.Last());
        // A hostile answer stays so; a whole one turns hostile only by a byte more.
        Insist(before != WorkerAnswer::Step::Hostile || step == WorkerAnswer::Step::Hostile);
        Insist(before != WorkerAnswer::Step::Whole || step == WorkerAnswer::Step::Hostile);
        if (step == WorkerAnswer::Step::Whole && before == WorkerAnswer::Step::More)
            whole = std::min(at + piece, bytes.size());
        Insist(step != WorkerAnswer::Step::Hostile || answer.Picture().isNull());
        Insist(step != WorkerAnswer::Step::Hostile || !answer.Fault().isEmpty());
    }
    if (bytes.size() < HeadBytes) {
        Insist(step == WorkerAnswer::Step::More);
        return 0;
    }
    WorkerWire::Answer head;
    std::memcpy(&head, bytes.data(), HeadBytes);
    // In a double, as a head may announce any number: one within the limits is exact.
    const double expected = HeadBytes + double(head.width) * head.height * 4;
    if (step == WorkerAnswer::Step::Whole) {
        // Every byte of it, and not one more.
        Insist(whole == bytes.size() && expected == double(bytes.size()));
        const QImage& picture = answer.Picture();
        if (!picture.isNull()) {
            using namespace picture_limits;
            Insist(picture.size() == QSize(head.width, head.height));
            Insist(std::max(head.width, head.height) <= LongestSide);
            Insist(qint64(head.width - 1) * (head.height - 1) <= MostPixels);
            Insist(shownSide == 0 || std::min(head.width, head.height) <= shownSide);
            Insist(std::memcmp(picture.constBits(), bytes.data() + HeadBytes, size_t(picture.sizeInBytes())) == 0);
        }
    } else if (step == WorkerAnswer::Step::More) {
        Insist(expected > double(bytes.size()));
    }
    return 0;
}
