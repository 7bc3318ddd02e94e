#include "foundation/http/AnswerHead.h"

#include "core/Format.h"
#include "foundation/http/PictureHttpClient.h"

namespace kestrova {

namespace {

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// A value that a host sent, as the log shows it: what a head may hold goes on for kilobytes.
QString Shown(const QByteArray& value)
{
    constexpr qsizetype MostShown = 40;
    return QString::fromLatin1(value.left(MostShown)) + (value.size() > MostShown ? "..." : "");
}

} // namespace

bool AnswerHead::Read(const QByteArray& line)
{
    if (_isIn || _refusal != Refusal::None)
        return _refusal == Refusal::None;
    if (std::exchange(_isAtStatus, false))
        return ReadStatus(line.trimmed());
    // The library ends a head at a line that begins so, whatever follows on it.
    if (line.startsWith('\r') || line.startsWith('\n'))
        return End();
    // A field is named as the library names it: from the line's start to its colon, with no space on either side, so
    // that no framing is read here that the library does not frame the body by.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return true;
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed().toLower();
    if (name == "content-encoding")
        _contentEncoding += (_contentEncoding.isEmpty() ? "" : ", ") + value;
    else if (name == "transfer-encoding")
        _transferEncoding += (_transferEncoding.isEmpty() ? "" : ", ") + value;
    else if (name == "content-length")
        return ReadLength(value);
    return true;
}

bool AnswerHead::Refuse(Refusal why, const QString& reason)
{
    _refusal = why;
    _reason = reason;
    return false;
}

bool AnswerHead::ReadStatus(const QByteArray& line)
{
    // "HTTP/1.1 200 OK": a version, and three digits on their own, as the library reads them.
    const bool isPlain = line.size() >= 12 && line.startsWith("HTTP/") && IsDigit(line[5]) && line[6] == '.' &&
                         IsDigit(line[7]) && line[8] == ' ' && IsDigit(line[9]) && IsDigit(line[10]) &&
                         IsDigit(line[11]) && (line.size() == 12 || line[12] == ' ');
    if (!isPlain)
        return Refuse(Refusal::Malformed, Format("The answer has no status line where it begins: {0}", Shown(line)));
    _status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    // What follows it would be another protocol's, taken for the body.
    if (_status == 101)
        return Refuse(Refusal::Malformed, Format("The answer is an interim one that was not asked for ({0})", _status));
    _length = -1;
    _contentEncoding.clear();
    _transferEncoding.clear();
    return true;
}

bool AnswerHead::ReadLength(const QByteArray& value)
{
    // One number, or a list of the same number, as a head that was joined from several may state it.
    for (const QByteArray& element : value.split(',')) {
        const QByteArray digits = element.trimmed();
        if (digits.isEmpty())
            return Refuse(Refusal::Malformed, Format("The answer's length is no number of bytes: {0}", Shown(value)));
        qint64 length = 0;
        for (const char digit : digits) {
            if (!IsDigit(digit))
                return Refuse(Refusal::Malformed,
                              Format("The answer's length is no number of bytes: {0}", Shown(value)));
            // Bounded before it could pass what the sums that it enters hold.
            if ((length = length * 10 + (digit - '0')) > PictureHttpClient::LargestAnswer)
                return Refuse(Refusal::Malformed,
                              Format("The answer announces more than the {0} bytes that it may bring: {1}",
                                     PictureHttpClient::LargestAnswer, Shown(value)));
        }
        if (_length >= 0 && length != _length)
            return Refuse(Refusal::Malformed,
                          Format("The answer states lengths that differ: {0} and {1}", _length, length));
        _length = length;
    }
    return true;
}

bool AnswerHead::End()
{
    if (_status / 100 == 1) {
        _isAtStatus = true;
        return true;
    }
    _isIn = true;
    // Nothing compressed was asked for, and what would be inflated is not what came over the wire.
    if (!_contentEncoding.isEmpty() && _contentEncoding != "identity")
        return Refuse(Refusal::Encoded,
                      Format("The answer is compressed ({0}), which was not asked for", _contentEncoding));
    if (!_transferEncoding.isEmpty() && _transferEncoding != "chunked")
        return Refuse(Refusal::Encoded,
                      Format("The answer is compressed ({0}), which was not asked for", _transferEncoding));
    _isChunked = !_transferEncoding.isEmpty();
    // A redirect, among others, is not the picture.
    if (_status / 100 != 2)
        return Refuse(Refusal::NoPicture, Format("The answer is no picture ({0})", _status));
    return true;
}

} // namespace kestrova
