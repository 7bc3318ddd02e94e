/*
 * Strips the framing from a chunked body, reading the framing byte by byte and copying the data in
 * runs. Feed is a state machine whose state outlasts the call, so the input may be split anywhere,
 * even within a size. A chunk goes from its size line to its data and the line end after it, and a
 * size of zero leads to the trailer instead. The caller passes the same growing body each time, as
 * the allowance for framing is measured against it. The first fault sticks, and Reason words it.
 */
#include "foundation/http/Dechunker.h"

#include "core/Format.h"
#include "foundation/http/PictureHttpClient.h"

#include <cctype>

namespace kestrova {

bool Dechunker::Feed(const char* data, qint64 size, QByteArray& body)
{
    if (_fault != Fault::None)
        return false;
    for (qint64 at = 0; at < size && _state != State::Done;) {
        const char next = data[at];
        // A one-byte chunk, "1\r\nx\r\n", spends five bytes of framing on one of data, so a long
        // run of them uses up the allowance.
        if (_state != State::Data && ++_framing > body.size() + PictureHttpClient::LongestChunkLine)
            return Fail(Fault::Bounds);
        if (_state == State::Data) {
            const qint64 taken = std::min(_left, size - at);
            body.append(data + at, taken);
            at += taken;
            if ((_left -= taken) == 0)
                _state = State::DataEnd;
            continue;
        }
        // Each other state reads a line, or the end of one.
        if (++_line > PictureHttpClient::LongestChunkLine)
            return Fail(Fault::Bounds);
        ++at;
        const bool isHex = std::isxdigit(static_cast<unsigned char>(next));
        if (_state == State::Size && isHex) {
            // Bounded before it could pass what the sums that it enters hold.
            _left = _left * 16 + (next <= '9' ? next - '0' : (next | 0x20) - 'a' + 10);
            if (_left > PictureHttpClient::LargestAnswer)
                return Fail(Fault::LargeChunk);
            _hasDigits = true;
        } else if (_state == State::Size || _state == State::AfterSize) {
            // The digits, then spaces before an extension or the line's end, and nothing else.
            if (!_hasDigits || (next != ' ' && next != '\t' && next != ';' && next != '\r' && next != '\n'))
                return Fail(Fault::NoHexNumber);
            // A space leads to AfterSize, where digits no longer count, so "1 2" is refused rather
            // than read as "12".
            if (next == '\n')
                EndSizeLine();
            else
                _state = next == ';' ? State::Extension : next == '\r' ? State::SizeLineEnd : State::AfterSize;
        } else if ((_state == State::Extension || _state == State::SizeLineEnd) && next == '\n') {
            EndSizeLine();
        } else if (_state == State::SizeLineEnd) {
            return Fail(Fault::NoHexNumber);
        } else if (_state == State::DataEnd && next == '\n') {
            _state = State::Size;
            _line = 0;
            _hasDigits = false;
        } else if (_state == State::DataEnd && next != '\r') {
            return Fail(Fault::NoDataEnd);
        } else if (_state == State::Trailer && next == '\n') {
            // The trailer's lines count together, up to the empty one that ends it.
            _state = _trailerLine == 0 ? State::Done : State::Trailer;
            _trailerLine = 0;
        } else if (_state == State::Trailer && next != '\r') {
            ++_trailerLine;
        }
    }
    // Also true where the input ran out within a chunk; IsDone tells whether the body is complete.
    return true;
}

void Dechunker::EndSizeLine()
{
    _state = _left > 0 ? State::Data : State::Trailer;
    _line = 0;
}

bool Dechunker::Fail(Fault fault)
{
    _fault = fault;
    return false;
}

QString Dechunker::Reason() const
{
    switch (_fault) {
    case Fault::None:
    case Fault::Bounds:
        break;
    case Fault::NoHexNumber:
        return "The answer was cut off: the framing of its chunks gives a chunk size that is no hex number";
    case Fault::NoDataEnd:
        return "The answer was cut off: the framing of its chunks gives a chunk's data that does not end its line";
    case Fault::LargeChunk:
        return Format("The answer was cut off: the framing of its chunks announces a chunk of more than {0} bytes",
                      PictureHttpClient::LargestAnswer);
    }
    return "The answer was cut off: the framing of its chunks goes beyond its bounds";
}

} // namespace kestrova
