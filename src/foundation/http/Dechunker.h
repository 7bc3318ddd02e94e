#pragma once

#include <QByteArray>
#include <QString>

namespace kestrova {

/// The body of a chunked answer, taken from the bytes as they came over the wire. The library checks the framing as
/// well; this reads each chunk's size as one plain hex number within the largest answer, as the lengths of a head are
/// read, and bounds the lines, which the library reads without end, and the framing's share of the bytes, as a body of
/// one-byte chunks costs a parse of six bytes for each one.
class Dechunker
{
public:
    /// Appends the data of the chunks in `data` to `body`: false where the framing is broken or goes beyond its
    /// bounds, for Reason(). What comes after the last chunk's trailer is left.
    bool Feed(const char* data, qint64 size, QByteArray& body);
    bool IsDone() const { return _state == State::Done; }
    /// Why the framing was refused.
    QString Reason() const;

private:
    enum class State
    {
        Size,
        AfterSize,
        SizeLineEnd,
        Extension,
        Data,
        DataEnd,
        Trailer,
        Done,
    };
    enum class Fault
    {
        None,
        Bounds,
        NoHexNumber,
        NoDataEnd,
        LargeChunk,
    };

    void EndSizeLine();
    bool Fail(Fault fault);

    State _state = State::Size;
    Fault _fault = Fault::None;
    qint64 _left = 0;
    qint64 _line = 0;
    qint64 _trailerLine = 0;
    bool _hasDigits = false;
    /// The bytes of the framing so far, which may come to no more than the data past the first line's worth.
    qint64 _framing = 0;
};

} // namespace kestrova
