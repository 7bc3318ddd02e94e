#pragma once

#include <QByteArray>
#include <QString>

namespace kestrova {

/// The heads of a picture's answer as they come over the wire, a line at a time, those of its interim answers first:
/// what they state of its status and framing, read as hostile. Refused as soon as it comes is a first line that is no
/// plain status line, an interim answer that only a request to switch protocols may have (101), and a length that is
/// not one plain number of bytes within the largest answer, or that differs from another, before any sum is made of
/// it; and, once the last head has ended, an answer that is compressed or no picture.
class AnswerHead
{
public:
    enum class Refusal
    {
        None,
        Malformed,
        Encoded,
        NoPicture,
    };

    /// Reads the next line, its end included: false where the answer is refused for it. The lines that come once the
    /// last head has ended are not the head's.
    bool Read(const QByteArray& line);

    /// Whether the last head has ended, the answer's own after those of its interim answers.
    bool IsIn() const { return _isIn; }
    int Status() const { return _status; }
    /// The length of a body that is not chunked, where the head states one; else -1.
    qint64 Length() const { return _isChunked ? -1 : _length; }
    bool IsChunked() const { return _isChunked; }
    Refusal Refused() const { return _refusal; }
    /// Why it was refused.
    const QString& Reason() const { return _reason; }

private:
    bool Refuse(Refusal why, const QString& reason);
    bool ReadStatus(const QByteArray& line);
    bool ReadLength(const QByteArray& value);
    bool End();

    /// Whether the next line is a status line: the first, and the first after an interim answer's head.
    bool _isAtStatus = true;
    bool _isIn = false;
    int _status = 0;
    qint64 _length = -1;
    QByteArray _contentEncoding;
    QByteArray _transferEncoding;
    bool _isChunked = false;
    Refusal _refusal = Refusal::None;
    QString _reason;
};

} // namespace kestrova
