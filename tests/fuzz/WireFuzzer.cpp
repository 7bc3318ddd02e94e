// Feeds arbitrary bytes to the decoder, the log's JSON, the frame cutters and the checks where weeks enter. The first
// byte picks what to try.

#include "FuzzRig.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "protocol/AllRecords.h"
#include "protocol/Catalogue.h"
#include "protocol/Codec.h"
#include "protocol/Frames.h"
#include "protocol/MessageJson.h"
#include "protocol/RecordTypes.h"

using namespace kestrova;

namespace {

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
    Insist(second.bytes == first.bytes && second.json == first.json);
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
    Insist(frames == CutInChunks<Frame>(stream, stream.size()));
    return frames;
}

// A week that passes its check leaves room for the sums that the screens make of its number.
void InsistOnRoom(const std::optional<ReceiveDataWeek>& week)
{
    Insist(!week || (week->No >= LowestWeekNo && week->No <= HighestWeekNo));
}

template <Opcodes Opcode>
std::optional<AnswerOf<Opcode>> Decoded(const AnswerFrame& frame)
{
    if (frame.opcode != Opcode || frame.hasError)
        return std::nullopt;
    try {
        return Decode<AnswerOf<Opcode>>(frame.payload);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

// The answers that bring week numbers, through the checks that the client's handlers apply to them.
void TryWeekChecks(const AnswerFrame& frame)
{
    if (const auto answer = Decoded<Opcodes::GetInitialData>(frame); answer && *answer) {
        InsistOnRoom(CheckedWeek((*answer)->CurrentWeek, "The current week"));
        InsistOnRoom(CheckedWeek((*answer)->ActiveWlWeek, "The current women's league week"));
    }
    if (const auto answer = Decoded<Opcodes::WeekEnded>(frame))
        InsistOnRoom(CheckedWeek(*answer, "The new week"));
    if (const auto answer = Decoded<Opcodes::GetWeekList>(frame); answer && *answer && (*answer)->receiveDataWeeks) {
        for (const ReceiveDataWeek& week : CheckedWeeks(*(*answer)->receiveDataWeeks, "A listed week"))
            InsistOnRoom(week);
    }
}

void TryStream(QByteArrayView stream, qsizetype chunkSize)
{
    for (const RequestFrame& frame : Cut<RequestFrame>(stream, chunkSize))
        RequestJson(frame.opcode, frame.payload);
    for (const AnswerFrame& frame : Cut<AnswerFrame>(stream, chunkSize)) {
        frame.hasError ? ErrorJson(frame.opcode, frame.payload) : AnswerJson(frame.opcode, frame.payload);
        TryWeekChecks(frame);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartApplicationOnce();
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
