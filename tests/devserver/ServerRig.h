#pragma once

#include "devserver/DevServer.h"
#include "support/base/CoreRig.h"

#include <QTcpSocket>

#include <deque>

namespace kestrova::devserver {

// A development server, and a bare socket that speaks to it.
class ServerRig : public CoreRig
{
public:
    ServerRig() { Start({}); }

    // Replaces the server and connects to the new one.
    void Start(Options options);
    bool Connect();
    // Signs in with the token and forgets what that brought.
    void SignIn(const Player& player);

    template <Opcodes Opcode>
    void Send(const RequestOf<Opcode>& request = {})
    {
        socket.write(*RequestFrame{Opcode, Encode(request)}.ToBytes());
        socket.flush();
    }

    // The next frame of the opcode, or nothing within a second.
    std::optional<AnswerFrame> Next(Opcodes opcode);

    // Throws unless an answer without error comes.
    template <Opcodes Opcode>
    AnswerOf<Opcode> Receive()
    {
        const auto frame = Next(Opcode);
        if (!frame || frame->hasError)
            throw std::runtime_error("no good answer to " + EnumName(Opcode).toStdString());
        return Decode<AnswerOf<Opcode>>(frame->payload);
    }

    template <Opcodes Opcode>
    AnswerOf<Opcode> Ask(const RequestOf<Opcode>& request = {})
    {
        Send<Opcode>(request);
        return Receive<Opcode>();
    }

    // The error code of the answer, or -1 for a success.
    template <Opcodes Opcode>
    int ErrorFor(const RequestOf<Opcode>& request = {})
    {
        Send<Opcode>(request);
        const AnswerFrame frame = Next(Opcode).value();
        return frame.hasError ? Decode<int>(frame.payload) : -1;
    }

    // Status and body.
    std::pair<int, QByteArray> Http(const QByteArray& method, const QString& address, const QByteArray& body = {});

    std::unique_ptr<DevServer> server;
    QTcpSocket socket;
    std::deque<AnswerFrame> inbox;

private:
    AnswerFrameCutter _cutter;
};

} // namespace kestrova::devserver
