/*
 * Drives a DevServer over real sockets: a lasting one for framed messages, and a new one for each
 * HTTP request. Start replaces the server and Connect drops what the old connection left behind.
 * Bytes pass through _cutter into inbox, where Next takes frames by opcode, so a test may read
 * answers in another order than they came.
 */
#include "ServerRig.h"

#include "protocol/records/SignInRecords.h"

#include <QUrl>

namespace kestrova::devserver {

void ServerRig::Start(Options options)
{
    // Destroys the old server first; assignment alone would build the new one while the old still
    // ran.
    server.reset();
    server = std::make_unique<DevServer>(std::move(options));
    Connect();
}

bool ServerRig::Connect()
{
    socket.abort();
    // Half a frame from the old connection would otherwise be joined to the first bytes of the new
    // one.
    _cutter.Clear();
    inbox.clear();
    socket.connectToHost(QHostAddress::LocalHost, server->Port());
    const bool connected = socket.waitForConnected();
    // Or a request that follows an unanswered one waits for an acknowledgement, in real time.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Frames(2);
    return connected;
}

void ServerRig::SignIn(const Player& player)
{
    Ask<Opcodes::Authentication>({.udId = "device", .token = player.token});
    // Taken out of the inbox, or a later Receive of this opcode would get this old frame.
    Next(Opcodes::GetInitialData);
}

std::optional<AnswerFrame> ServerRig::Next(Opcodes opcode)
{
    const auto find = [&] { return std::ranges::find(inbox, opcode, &AnswerFrame::opcode); };
    const auto hasArrived = [&] {
        if (socket.bytesAvailable() > 0)
            _cutter.Append(socket.readAll());
        while (const auto frame = _cutter.Next())
            inbox.push_back(*frame);
        return find() != inbox.end();
    };
    if (!RunUntil(hasArrived, 1s))
        return std::nullopt;
    // Searches again, since push_back invalidates deque iterators, and copies the frame before
    // erasing it.
    const AnswerFrame frame = *find();
    inbox.erase(find());
    return frame;
}

std::pair<int, QByteArray> ServerRig::Http(const QByteArray& method, const QString& address, const QByteArray& body)
{
    QTcpSocket web;
    const QString host = QUrl(address).host();
    // The address may be a bare path, which goes to the local server's HTTP port, or a full URL
    // with a numeric host.
    web.connectToHost(host.isEmpty() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host),
                      QUrl(address).port(server->HttpPort()));
    web.waitForConnected();
    web.write(method + ' ' + QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
              " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    EXPECT_TRUE(RunUntil([&] { return web.bytesAvailable() > 0; }));
    Frames(2);
    const QByteArray answer = web.readAll();
    // In "HTTP/1.1 200 OK" the status starts at the tenth character; with no answer it reads as 0.
    return {answer.mid(9, 3).toInt(), answer.mid(answer.indexOf("\r\n\r\n") + 4)};
}

} // namespace kestrova::devserver
