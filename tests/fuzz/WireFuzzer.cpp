// Feeds arbitrary bytes to the decoder, the log's JSON and the frame cutters. The first byte picks what to try.

#include "protocol/Codec.h"
#include "protocol/Frames.h"
#include "protocol/MessageJson.h"
#include "protocol/RecordTypes.h"

#include <cstdlib>

using namespace kestrova;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Whatever decodes must encode to bytes that decode to the same record.
void TryRecord(const RecordType& type, QByteArrayView payload)
{
    RecordTranscript first;
    try {
        first = type.transcribe(payload);
    } catch (const DecodeError&) {
        return;
    }
    const RecordTranscript second = type.transcribe(first.bytes);
    Require(second.bytes == first.bytes && second.json == first.json);
}

template <typename Frame>
std::vector<Frame> CutInChunks(QByteArrayView stream, qsizetype chunkSize)
{
    FrameCutter<Frame> cutter;
    std::vector<Frame> frames;
    for (qsizetype start = 0; start < stream.size(); start += chunkSize) {
        cutter.Append(stream.sliced(start, std::min(chunkSize, stream.size() - start)));
        while (auto frame = cutter.Next())
            frames.push_back(*frame);
    }
    return frames;
}

// The frames must not depend on how the stream was split.
template <typename Frame>
std::vector<Frame> Cut(QByteArrayView stream, qsizetype chunkSize)
{
    const std::vector<Frame> frames = CutInChunks<Frame>(stream, chunkSize);
    Require(frames == CutInChunks<Frame>(stream, stream.size()));
    return frames;
}

void TryStream(QByteArrayView stream, qsizetype chunkSize)
{
    for (const RequestFrame& frame : Cut<RequestFrame>(stream, chunkSize))
        RequestJson(frame.opcode, frame.payload);
    for (const AnswerFrame& frame : Cut<AnswerFrame>(stream, chunkSize))
        frame.hasError ? ErrorJson(frame.opcode, frame.payload) : AnswerJson(frame.opcode, frame.payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t choice = data[0];
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));
    if (choice < RecordTypes().size())
        TryRecord(RecordTypes()[choice], bytes);
    else
        TryStream(bytes, static_cast<qsizetype>(choice - RecordTypes().size() + 1));
    return 0;
}
