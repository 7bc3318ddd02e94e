#pragma once

#include "devserver/Options.h"
#include "devserver/link/Faults.h"
#include "protocol/Catalogue.h"

#include <QDateTime>

#include <memory>

namespace kestrova::devserver {

struct World;

// An account, with a session token that signs in to it.
struct Player
{
    Guid id;
    QString token;
};

struct WebRequest
{
    QString method;
    QString path;
    QByteArray body;
};

// The development server, and everything that a test or a person can make it do. It keeps the time of the
// FrameLoop, which must outlive it, and listens on loopback from the moment it is made.
class DevServer
{
public:
    // Throws std::runtime_error when a port or the data folder cannot be used.
    explicit DevServer(Options options = {});
    ~DevServer();

    std::uint16_t Port() const;
    std::uint16_t HttpPort() const;
    // "http://127.0.0.1:PORT"
    QString WebAddress() const;
    const Options& Settings() const;
    // The season and the accounts themselves (World.h), for what this class does not offer.
    World& State();

    // Accounts

    // Has played most past weeks, holds two jokers and has no squad for the open week yet.
    Player DemoPlayer();
    Player NewPlayer();
    Player NewEmailPlayer(const QString& email, const QString& password, bool confirmed);
    void ConfirmEmail(const QString& email);
    QString LastCode() const;
    // Signs the open connections in without a request; they receive what follows an authentication.
    void SignIn(const Guid& userId);

    // These three are for the open week.
    void GrantJoker(const Guid& userId, JokerRewardTypes joker);
    // Pushes the new total.
    void GrantBudget(const Guid& userId, std::int64_t amount);
    // Saves a legal first squad, in 4-4-2.
    void SaveSquad(const Guid& userId);
    // Grants the product and pushes PurchaseCompleted. False for an unknown player or product.
    bool Purchase(const Guid& userId, const QString& productId);

    // The calendar. A week ends by itself at its deadline, and pushes WeekEnded.

    int CurrentWeek() const;
    QDateTime Deadline() const;
    // Moves the open week's deadline, and tells the signed-in clients with a new initial data.
    void SetDeadline(const QDateTime& deadline);
    // Plays the open week now and pushes WeekEnded, whatever deadline the clients were given.
    void EndWeek();

    // Pushes, to every open connection

    // At once, whatever delays and faults are set.
    template <Opcodes Opcode>
    void Push(const AnswerOf<Opcode>& answer)
    {
        Push({Opcode, false, Encode(answer)});
    }
    void PushError(Opcodes opcode, int code) { Push(ErrorFrame(opcode, code)); }
    void Push(const AnswerFrame& frame);
    // The server's own version of 20, 87, 95, 104, 121, 123, 128, 131, 181, 189 or 294. False when nothing was sent.
    bool PushSample(Opcodes opcode);
    // One list, with an announcement of each of these categories (0 to 7).
    void Announce(const std::vector<int>& categories);
    void ForceNotice(PopupType type);
    // See Options::popups.
    void SetPopups(bool on);

    // Faults. They hold for answers, whose request then changes nothing, and for the server's own pushes alike.

    void Fail(Opcodes opcode, int code, Times times = Times::Always)
    {
        Replace(opcode, ErrorFrame(opcode, code), times);
    }
    void Silence(Opcodes opcode, Times times = Times::Always) { Replace(opcode, std::nullopt, times); }
    template <Opcodes Opcode>
    void Override(const AnswerOf<Opcode>& answer, Times times = Times::Always)
    {
        Replace(Opcode, AnswerFrame{Opcode, false, Encode(answer)}, times);
    }
    void Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times);
    void SetDelay(std::chrono::milliseconds delay);
    void SetDelay(Opcodes opcode, std::chrono::milliseconds delay);
    void Restore(Opcodes opcode);
    // Also the web side's faults; the general delay stays.
    void RestoreAll();

    int ConnectionCount() const;
    void DropConnections();
    // Open connections stay; drop them too for a server that is down.
    void RefuseConnections();
    bool AcceptConnections();

    // Every web request whose path starts so gets this status, or this body.
    void FailWeb(const QString& pathPrefix, int status = 503);
    void OverrideWeb(const QString& pathPrefix, const QByteArray& body);

    // What was received, oldest first

    const std::vector<RequestFrame>& Requests() const;
    std::vector<Opcodes> RequestOpcodes() const;
    int Count(Opcodes opcode) const;
    template <Opcodes Opcode>
    std::vector<RequestOf<Opcode>> Requests() const
    {
        std::vector<RequestOf<Opcode>> decoded;
        for (const RequestFrame& request : Requests()) {
            if (request.opcode == Opcode)
                decoded.push_back(Decode<RequestOf<Opcode>>(request.payload));
        }
        return decoded;
    }
    std::vector<WebRequest> WebRequests(const QString& pathPrefix = {}) const;
    void ClearRequests();

private:
    struct Inside;
    std::unique_ptr<Inside> _inside;
};

} // namespace kestrova::devserver
