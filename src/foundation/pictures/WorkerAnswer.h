#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace kestrova {

/// Reads a picture worker's answer to one request as it comes in over the pipe, in pieces of any size. The answer is
/// hostile input: a head beyond the limits or larger than the side asked for, or a byte more than the head announces,
/// ends the reading, and no pixel is taken before the head is checked.
class WorkerAnswer
{
public:
    enum class Step
    {
        /// More bytes are to come.
        More,
        /// The answer is in: Picture() holds it, or is null for a refusal.
        Whole,
        /// The worker answered what it was not asked: Fault() says what.
        Hostile,
    };

    /// For a request at `shownSide`, as DecodePicture takes it.
    explicit WorkerAnswer(int shownSide) : _shownSide(shownSide) {}

    /// Takes the bytes that came next.
    Step Take(QByteArrayView bytes);
    Step Last() const { return _step; }
    const QImage& Picture() const { return _picture; }
    const QString& Fault() const { return _fault; }

private:
    Step Refuse(QString fault);

    int _shownSide;
    Step _step = Step::More;
    /// The head's bytes so far, and then the pixels' bytes so far.
    QByteArray _head;
    qint64 _pixelBytes = -1;
    qint64 _received = 0;
    QImage _picture;
    QString _fault;
};

} // namespace kestrova
