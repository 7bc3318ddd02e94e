#include "devserver/link/Connection.h"

#include "devserver/Time.h"

#include <QTcpSocket>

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
    const auto delay = _faults.DelayOf(frame.opcode);
    if (auto outgoing = _faults.Apply(std::move(frame)))
        After(delay, this, [this, frame = std::move(*outgoing)] { SendNow(frame); });
}

void Connection::SendNow(const AnswerFrame& frame)
{
    const auto bytes = frame.ToBytes();
    if (!bytes) {
        qWarning("[DevServer] The answer to %s is too long for a frame", qPrintable(EnumName(frame.opcode)));
        return SendNow(ErrorFrame(frame.opcode, 0));
    }
    if (IsOpen()) {
        _socket->write(*bytes);
        _socket->flush();
    }
}

bool Connection::IsOpen() const
{
    return _socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::Drop()
{
    _socket->abort();
    deleteLater();
}

void Connection::Read()
{
    _cutter.Append(_socket->readAll());
    while (const auto frame = _cutter.Next())
        _receiver(*this, *frame);
    if (_cutter.IsBroken())
        Drop();
}

} // namespace kestrova::devserver
