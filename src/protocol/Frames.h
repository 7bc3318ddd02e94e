#pragma once

#include "protocol/Opcodes.h"

#include <QByteArray>

#include <optional>

namespace kestrova {

// Client to server: length, opcode, payload. Both numbers are 16 bits, little-endian; the length counts what follows.
struct RequestFrame
{
    static constexpr qsizetype HeaderSize = 4;
    static constexpr qsizetype MaxPayloadSize = 65'533;

    Opcodes opcode{};
    QByteArray payload{};

    // Nothing when the payload is too long for a frame.
    std::optional<QByteArray> ToBytes() const;
    bool operator==(const RequestFrame&) const = default;
};

// Server to client: length, opcode, has-error byte, payload. The opcode arrives unsigned, and may have no name.
struct AnswerFrame
{
    static constexpr qsizetype HeaderSize = 5;
    static constexpr qsizetype MaxPayloadSize = 65'532;

    Opcodes opcode{};
    bool hasError = false;
    QByteArray payload{};

    // Nothing when the payload is too long for a frame.
    std::optional<QByteArray> ToBytes() const;
    bool operator==(const AnswerFrame&) const = default;
};

// Cuts a byte stream into frames, however it was split on the way.
template <typename Frame>
class FrameCutter
{
public:
    void Append(QByteArrayView bytes);
    // The next complete frame; nothing when more bytes are needed or the stream is broken.
    std::optional<Frame> Next();
    // Next() met a length too short for the header. Nothing after it can be trusted: close the connection.
    bool IsBroken() const { return _isBroken; }
    void Clear();

private:
    QByteArray _buffer;
    qsizetype _consumed = 0;
    bool _isBroken = false;
};

using RequestFrameCutter = FrameCutter<RequestFrame>;
using AnswerFrameCutter = FrameCutter<AnswerFrame>;

} // namespace kestrova
