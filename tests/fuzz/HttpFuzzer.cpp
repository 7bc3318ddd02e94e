// Feeds what a picture's host may send to the readers of the picture downloads: the heads a line at a time, as the
// library hands them over, and what follows them as a chunked body, whole and in pieces that the first byte sizes.

#include "FuzzRig.h"
#include "foundation/http/AnswerHead.h"
#include "foundation/http/Dechunker.h"
#include "foundation/http/PictureHttpClient.h"

using namespace kestrova;

namespace {

/// Reads the heads at the start of `input` until they end or are refused; gives where they stopped.
qsizetype ReadHeads(const QByteArray& input, AnswerHead& head)
{
    qsizetype at = 0;
    for (bool isTaken = true; isTaken && at < input.size() && !head.IsIn();) {
        const qsizetype end = input.indexOf('\n', at);
        const qsizetype next = end < 0 ? input.size() : end + 1;
        isTaken = head.Read(input.mid(at, next - at));
        at = next;
    }
    return at;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0];
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);

    // A head taken states a status of success and a length within the largest answer, or none; one refused says why
    // and stays refused.
    AnswerHead head;
    const qsizetype bodyAt = ReadHeads(input, head);
    if (head.Refused() != AnswerHead::Refusal::None) {
        Insist(!head.Reason().isEmpty() && !head.Read("\r\n"));
        Insist(head.Refused() == AnswerHead::Refusal::Malformed || head.IsIn());
    } else if (head.IsIn()) {
        Insist(head.Status() >= 200 && head.Status() < 300);
        Insist(head.Length() >= -1 && head.Length() <= PictureHttpClient::LargestAnswer);
        Insist(!head.IsChunked() || head.Length() == -1);
    }

    // The same body, end and reason however the bytes were split.
    const QByteArray rest = input.mid(bodyAt);
    Dechunker whole;
    Dechunker pieces;
    QByteArray wholeBody;
    QByteArray piecesBody;
    const bool isWhole = whole.Feed(rest.constData(), rest.size(), wholeBody);
    bool isPieces = true;
    for (qsizetype at = 0; isPieces && at < rest.size(); at += piece)
        isPieces = pieces.Feed(rest.constData() + at, std::min(piece, rest.size() - at), piecesBody);
    Insist(isWhole == isPieces && wholeBody == piecesBody && whole.IsDone() == pieces.IsDone());
    Insist(isWhole || whole.Reason() == pieces.Reason());
    // The framing takes no more than the data past a first line's worth.
    if (isWhole && !whole.IsDone())
        Insist(rest.size() - wholeBody.size() <= wholeBody.size() + PictureHttpClient::LongestChunkLine);
    return 0;
}
