/*
 * Turns frames into bytes and a received byte stream back into frames. Both directions share one
 * layout: a 16-bit length that does not count itself, a 16-bit opcode and, in answers, a has-error
 * byte before the payload. Received bytes go in through Append, after which Next is called until
 * it returns nothing; a rest too short for a frame waits in the buffer for the next Append. Once a
 * length proves too short for the header, the cutter yields no more frames until Clear.
 */
#include "protocol/Frames.h"

#include <QtEndian>

namespace kestrova {
namespace {

constexpr qsizetype LengthSize = 2;
// The byte right after the length and the opcode, present in answers only.
constexpr qsizetype HasErrorOffset = 4;

template <typename Frame>
std::optional<QByteArray> WithHeader(const Frame& frame)
{
    // The limit keeps the length within 16 bits: a request of 65,533 bytes plus its header of 4,
    // less the 2 of the length itself, gives 65,535, the greatest value that fits.
    if (frame.payload.size() > Frame::MaxPayloadSize)
        return std::nullopt;
    // The header starts as zeros, so an answer's has-error byte is already there for ToBytes to
    // set.
    QByteArray bytes = QByteArray(Frame::HeaderSize, '\0') + frame.payload;
    qToLittleEndian(static_cast<quint16>(bytes.size() - LengthSize), bytes.data());
    qToLittleEndian(static_cast<quint16>(frame.opcode), bytes.data() + LengthSize);
    return bytes;
}

void ReadHeader(const char* header, RequestFrame& frame)
{
    // Requests read the opcode as signed and answers as unsigned: the bytes FF FF are read as -1
    // here and as 65,535 there.
    frame.opcode = static_cast<Opcodes>(qFromLittleEndian<qint16>(header + LengthSize));
}

void ReadHeader(const char* header, AnswerFrame& frame)
{
    frame.opcode = static_cast<Opcodes>(qFromLittleEndian<quint16>(header + LengthSize));
    frame.hasError = header[HasErrorOffset] != 0;
}

} // namespace

std::optional<QByteArray> RequestFrame::ToBytes() const
{
    return WithHeader(*this);
}

std::optional<QByteArray> AnswerFrame::ToBytes() const
{
    auto bytes = WithHeader(*this);
    // WithHeader knows only the fields that both kinds of frame share, so the has-error byte is
    // filled in afterwards, and only if there is a frame at all.
    if (bytes)
        (*bytes)[HasErrorOffset] = hasError ? 1 : 0;
    return bytes;
}

template <typename Frame>
void FrameCutter<Frame>::Append(QByteArrayView bytes)
{
    if (_isBroken)
        return;
    // Bytes already handed out are dropped here rather than in Next, so that cutting many frames
    // from one chunk does not shift the buffer each time. The exchange resets the offset in the
    // same step, since it would otherwise point past the start of the next frame.
    _buffer.remove(0, std::exchange(_consumed, 0));
    _buffer.append(bytes);
}

template <typename Frame>
std::optional<Frame> FrameCutter<Frame>::Next()
{
    const QByteArrayView rest = QByteArrayView(_buffer).sliced(_consumed);
    if (rest.size() < LengthSize)
        return std::nullopt;

    // The length excludes its own two bytes, so a stored 10 means a frame of 12 bytes.
    const qsizetype frameSize = LengthSize + qFromLittleEndian<quint16>(rest.data());
    // This is checked before waiting for the rest, so two bytes are enough to find a broken
    // stream: a request's length of 1 makes a frame of 3 bytes, less than its header of 4. As
    // nothing is consumed and Append then ignores its input, a further call meets the same length
    // and the state lasts until Clear.
    _isBroken = frameSize < Frame::HeaderSize;
    if (_isBroken || rest.size() < frameSize)
        return std::nullopt;

    // The payload is copied out, so the frame stays valid when a later Append changes the buffer.
    Frame frame{.payload = rest.first(frameSize).sliced(Frame::HeaderSize).toByteArray()};
    ReadHeader(rest.data(), frame);
    _consumed += frameSize;
    return frame;
}

template <typename Frame>
void FrameCutter<Frame>::Clear()
{
    *this = {};
}

// The members are defined in this source file, so each frame type needs its instantiation here; a
// further type without one would not link.
template class FrameCutter<RequestFrame>;
template class FrameCutter<AnswerFrame>;

} // namespace kestrova
