/*
 * Carries frames between one client's socket and the server. Bytes that arrive go through the
 * cutter, and each frame it yields goes to the receiver. Outgoing frames pass the faults in Send,
 * become bytes in SendNow, and are written at once or queued by Write. The queue and the writing
 * flag work together: the flag is set while a timed write is due, so that one chain of timers
 * empties the queue in order. The connection owns its socket and deletes itself once that
 * disconnects.
 */
#include "devserver/link/Connection.h"

#include "devserver/Time.h"

#include <QTcpSocket>

using namespace std::chrono_literals;

namespace kestrova::devserver {

Connection::Connection(QTcpSocket* socket, Faults& faults, Receiver receiver, QObject* parent)
    : QObject(parent), _socket(socket), _faults(faults), _receiver(std::move(receiver))
{
    _socket->setParent(this);
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(_socket, &QTcpSocket::readyRead, this, &Connection::Read);
    connect(_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void Connection::Send(AnswerFrame frame)
{
    // The delay is looked up before the frame is moved away, and goes by the original opcode even
    // if a substitute is sent. A replacement meant once is used up here, not when the delay ends.
    const auto delay = _faults.DelayOf(frame.opcode);
    if (auto outgoing = _faults.Apply(std::move(frame)))
        After(delay, this, [this, frame = std::move(*outgoing)] { SendNow(frame); });
}

void Connection::SendNow(const AnswerFrame& frame)
{
    const auto bytes = frame.ToBytes();
    if (!bytes) {
        qWarning("[DevServer] The answer to %s is too long for a frame", qPrintable(EnumName(frame.opcode)));
        // The client still gets an answer, an error with code 0, which is short enough to end the
        // recursion.
        return SendNow(ErrorFrame(frame.opcode, 0));
    }
    if (IsOpen())
        Write(*bytes);
}

void Connection::Write(const QByteArray& bytes)
{
    switch (_faults.FramingOfAnswers()) {
    case Framing::Whole:
        // After a change of framing, older pieces may still be queued. A whole frame then waits
        // behind them, or it would land in the middle of another.
        if (_heldBack.empty()) {
            _socket->write(bytes);
            _socket->flush();
            return;
        }
        _heldBack.push_back(bytes);
        break;
    case Framing::Split:
        // Three pieces at cuts that differ from frame to frame but not from run to run.
        for (qsizetype at = 0, piece = 0; at < bytes.size(); ++piece) {
            // The first frame is cut after 8 and then 15 more bytes, so 40 bytes go out as 8, 15
            // and 17. A frame shorter than its cuts just ends in fewer pieces.
            const qsizetype length = piece == 2 ? bytes.size() - at : 1 + qsizetype(++_cuts * 7919 % 23);
            _heldBack.push_back(bytes.mid(at, length));
            at += length;
        }
        break;
    case Framing::Joined:
        if (_heldBack.empty())
            _heldBack.push_back(bytes);
        else
            _heldBack.back() += bytes;
        break;
    }
    // The longer wait gives further frames time to join the last queued block.
    if (!std::exchange(_writing, true))
        After(_faults.FramingOfAnswers() == Framing::Joined ? 40ms : 1ms, this, [this] { WriteHeldBack(); });
}

void Connection::WriteHeldBack()
{
    _writing = false;
    // Once the socket is closed, the rest of the queue has nowhere to go.
    if (_heldBack.empty() || !IsOpen())
        return _heldBack.clear();
    _socket->write(_heldBack.front());
    _socket->flush();
    _heldBack.pop_front();
    if (!_heldBack.empty()) {
        _writing = true;
        After(1ms, this, [this] { WriteHeldBack(); });
    }
}

bool Connection::IsOpen() const
{
    return _socket->state() == QAbstractSocket::ConnectedState;
}

bool Connection::IsBacklogged() const
{
    // Counts what the socket has buffered, not what is still held back.
    constexpr qint64 MaxBacklog = 64 * 1024;
    return _socket->bytesToWrite() > MaxBacklog;
}

void Connection::Drop()
{
    _socket->abort();
    // Deletion is deferred because Read may be the caller and has yet to return.
    deleteLater();
}

void Connection::Read()
{
    _cutter.Append(_socket->readAll());
    while (const auto frame = _cutter.Next())
        _receiver(*this, *frame);
    // Checked after the loop, so frames that came before the broken bytes are still handled.
    if (_cutter.IsBroken())
        Drop();
}

} // namespace kestrova::devserver
