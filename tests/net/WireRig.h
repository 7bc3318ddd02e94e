#pragma once

#include "net/NetServices.h"
#include "net/ServerFetchHelper.h"
#include "platform/BuildSettings.h"
#include "support/scene/SceneRig.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace kestrova {

/// The client's connection against a bare socket, whose every byte the test writes and reads itself.
class WireRig : public SceneRig
{
public:
    WireRig()
    {
        listener.listen(QHostAddress::LocalHost);
        BuildSettings& settings = services.Add<ActiveSettings>(BuildSettings()).values;
        settings.serverType = ServerType::Custom;
        settings.customServerUrl = Format("127.0.0.1:{0}", listener.serverPort());
        AddNetServices(services);
        server = ServerManager::Instance();
        ServerManager::Connected.Subscribe(&owner, [this] { events << "connected"; });
        ServerManager::Disconnected.Subscribe(&owner, [this] { events << "disconnected"; });
        ServerManager::ConnectFailed.Subscribe(&owner, [this] { events << "failed"; });
        ServerManager::ErrorAction.Subscribe(&owner, [this] { events << "error"; });
        ServerManager::LoadingStateChanged.Subscribe(&owner, [this](bool on) { events << (on ? "loading" : "idle"); });
    }

    /// Connects from scratch and gives the first bytes.
    QByteArray Connect()
    {
        Await(server->ConnectToServer());
        return Reconnect();
    }

    QByteArray Reconnect()
    {
        server->ConnectAsync();
        Expect([this] { return server->ConnectionState() && listener.hasPendingConnections(); }, "the connection");
        peer = listener.nextPendingConnection();
        peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray first = Sent();
        events.clear();
        return first;
    }

    /// What the client has sent since the last call, in hexadecimal.
    QByteArray Sent()
    {
        Frames(2);
        return peer->readAll().toHex(' ');
    }

    void Write(const QByteArray& bytes)
    {
        peer->write(bytes);
        peer->flush();
        Frames(2);
    }

    template <Opcodes Opcode>
    static QByteArray Frame(const AnswerOf<Opcode>& data)
    {
        return *AnswerFrame{Opcode, false, Encode(data)}.ToBytes();
    }

    static QByteArray ErrorFrame(Opcodes opcode, std::uint8_t code)
    {
        return *AnswerFrame{opcode, true, Encode(code)}.ToBytes();
    }

    QTcpServer listener;
    QTcpSocket* peer = nullptr;
    ServerManager* server = nullptr;
    QStringList events;
};

} // namespace kestrova
