#pragma once

#include "devserver/link/Faults.h"
#include "protocol/Catalogue.h"

#include <QObject>

#include <deque>
#include <functional>

class QTcpSocket;

namespace kestrova::devserver {

struct Account;

// One client's socket, and who is signed in on it.
class Connection : public QObject
{
public:
    using Receiver = std::function<void(Connection&, const RequestFrame&)>;

    Connection(QTcpSocket* socket, Faults& faults, Receiver receiver, QObject* parent);

    // Answers and follow-ups: delayed like a real network's, and subject to the faults that were asked for.
    template <Opcodes Opcode>
    void Send(const AnswerOf<Opcode>& answer)
    {
        Send({Opcode, false, Encode(answer)});
    }
    void Send(AnswerFrame frame);
    void SendNow(const AnswerFrame& frame);

    bool IsOpen() const;
    // Whether what was written has yet to leave for the most part, so that a flood waits.
    bool IsBacklogged() const;
    void Drop();

    Account* account = nullptr;
    AvailableLanguages language = AvailableLanguages::Turkish;
    // The panel that the client last said it opened; a joker gift is offered only in the store.
    int shownPanel = -1;

private:
    void Read();
    void Write(const QByteArray& bytes);
    void WriteHeldBack();

    // Bytes that a framing fault holds back, in the order they are to go out.
    std::deque<QByteArray> _heldBack;
    bool _writing = false;
    unsigned _cuts = 0;

    QTcpSocket* _socket;
    Faults& _faults;
    Receiver _receiver;
    RequestFrameCutter _cutter;
};

} // namespace kestrova::devserver
