#include "WireRig.h"
#include "net/connection/ServerSocket.h"
#include "net/debug/MessageHistory.h"
#include "protocol/records/SignInRecords.h"

namespace kestrova {

using testing::ElementsAre;
using testing::IsEmpty;

class Connection : public WireRig
{
public:
    Subscription CollectTimes(QObject* collector)
    {
        return server->RegisterHandler<Opcodes::ServerTime>(
            collector, [this](std::optional<std::int64_t> time) { times.push_back(time.value_or(-1)); });
    }

    std::vector<std::int64_t> times;
};

TEST_F(Connection, BeginsWithTheEmptyMessageAndDropsWhatWasSentBefore)
{
    server->Send<Opcodes::GetTeams>();
    EXPECT_THAT(server->PendingOpcodes(), IsEmpty());
    EXPECT_EQ(Connect(), "03 00 ff ff c0");

    server->Send<Opcodes::GetWeekList>(5);
    server->Send<Opcodes::GetTeams>();
    EXPECT_EQ(Sent(), "03 00 10 00 05 03 00 4e 00 c0");
}

TEST_F(Connection, DispatchesEachFrameOnceHoweverItArrivesAndOneThatDoesNotDecodeToNoHandler)
{
    // First, as a handler that takes no data can be, which the frame must not reach either.
    int plain = 0;
    server->RegisterHandler<Opcodes::ServerTime>(&owner, [&] { ++plain; });
    CollectTimes(&owner);
    Connect();
    for (const char byte : Frame<Opcodes::ServerTime>(1'700'000'000))
        Write(QByteArray(1, byte));
    const QByteArray unknownOpcode = QByteArray::fromHex("0400ffff00c0");
    const QByteArray undecodable = *AnswerFrame{Opcodes::ServerTime, false, {}}.ToBytes();
    Write(Frame<Opcodes::ServerTime>(2) + unknownOpcode + undecodable + Frame<Opcodes::ServerTime>(3));

    EXPECT_THAT(times, ElementsAre(1'700'000'000, 2, 3));
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(Logged("Opcode Yok!"), 1);
    EXPECT_EQ(Logged("did not decode"), 1);
}

TEST_F(Connection, AFloodOfTinyFramesIsTakenInSharesPerFrameAndLosesNone)
{
    CollectTimes(&owner);
    Connect();
    constexpr int Count = 4 * ServerSocket::FramesPerFrame;
    QByteArray flood;
    for (int i = 0; i < Count; ++i)
        flood += Frame<Opcodes::ServerTime>(i);
    peer->write(flood);
    peer->flush();
    Expect([this] { return !times.empty(); }, "the first frames");
    EXPECT_LE(times.size(), std::size_t(ServerSocket::FramesPerFrame));
    Expect([this] { return times.size() == Count; }, "every frame");
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(times[i], i);

    // Whatever arrived before the server closed comes out in full.
    times.clear();
    peer->write(flood);
    peer->close();
    Expect([this] { return !server->ConnectionState(); }, "the end of the connection");
    Expect([this] { return times.size() == Count; }, "what arrived before the end");
}

TEST_F(Connection, WhatAPeerCanMakeComeWithoutEndIsLoggedOnceInAWhileAndASendWithoutAConnectionAsDropped)
{
    server->Send<Opcodes::GetTeams>();
    EXPECT_EQ(Logged("dropped: there is no connection"), 1);
    EXPECT_EQ(Logged("SENDED"), 0);
    Connect();
    QByteArray unnamed;
    for (int i = 0; i < 1000; ++i)
        unnamed += QByteArray::fromHex("0400ffff00c0");
    Write(unnamed);
    EXPECT_EQ(Logged("Opcode Yok!"), 1);

    // Frames of a known opcode that do not decode, to two handlers, are as easy to send without end.
    CollectTimes(&owner);
    CollectTimes(&owner);
    const int linesBefore = int(log.size());
    QByteArray undecodable;
    for (int i = 0; i < 1000; ++i)
        undecodable += *AnswerFrame{Opcodes::ServerTime, false, QByteArray("\xc1", 1)}.ToBytes();
    Write(undecodable);
    Frames(100);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(Logged("did not decode"), 1);
    EXPECT_LE(int(log.size()) - linesBefore, 3);

    // As are the send gate's refusals of what such frames make the client ask for, each type on its own.
    for (int i = 0; i < 1000; ++i) {
        server->Send<Opcodes::GetStadiumData>({.showLoading = false});
        server->Send<Opcodes::GetArmaData>({.showLoading = false});
    }
    EXPECT_EQ(Sent(), "03 00 0b 01 c0 03 00 09 01 c0");
    EXPECT_EQ(Logged("Opcode GetStadiumData is not allowed to send yet."), 1);
    EXPECT_EQ(Logged("Opcode GetArmaData is not allowed to send yet."), 1);
}

TEST_F(Connection, GivesEachFormOfHandlerItsShareOfAnError)
{
    struct Receiver : QObject
    {
        void Plain() { seen << "plain"; }
        void Data(bool data) { seen << ToText(data); }
        Task<> Both(bool data, ErrorByte error)
        {
            co_await NextFrame();
            seen << Format("{0}/{1}", data, error);
        }
        QStringList seen;
    } receiver;
    server->RegisterHandler<Opcodes::OpenPanel>(&receiver, &Receiver::Plain);
    server->RegisterHandler<Opcodes::OpenPanel>(&receiver, &Receiver::Data);
    server->RegisterHandler<Opcodes::OpenPanel>(&receiver, &Receiver::Both);
    Connect();

    Write(Frame<Opcodes::OpenPanel>(true));
    Write(ErrorFrame(Opcodes::OpenPanel, 7));
    EXPECT_THAT(receiver.seen, ElementsAre("plain", "True", "True/", "plain", "False", "False/7"));
    EXPECT_EQ(Logged("from Receiver class"), 2);
}

TEST_F(Connection, AFailingHandlerEndsThatMessageOnly)
{
    server->RegisterHandler<Opcodes::ServerTime>(&owner, [](auto time) { Require(time, "The time"); });
    CollectTimes(&owner);
    Connect();
    Write(Frame<Opcodes::ServerTime>(std::nullopt) + Frame<Opcodes::ServerTime>(2));
    EXPECT_THAT(times, ElementsAre(2));
}

TEST_F(Connection, AHandlerEndsWithItsOwnerAlsoForAMessageAlreadyPosted)
{
    auto collector = std::make_unique<QObject>();
    CollectTimes(collector.get());
    CollectTimes(&owner).Cancel();
    server->RegisterHandler<Opcodes::HealthCheck>(&owner, [&] { collector.reset(); });
    Connect();
    Write(Frame<Opcodes::ServerTime>(1) + Frame<Opcodes::HealthCheck>({}) + Frame<Opcodes::ServerTime>(2));
    EXPECT_THAT(times, ElementsAre(1));
}

TEST_F(Connection, AHandlerRemovedDuringAMessageStillHasItUnlessItsOwnerIsGone)
{
    auto doomed = std::make_unique<QObject>();
    Subscription removed;
    server->RegisterHandler<Opcodes::ServerTime>(&owner, [&] {
        removed.Cancel();
        doomed.reset();
    });
    removed = CollectTimes(&owner);
    CollectTimes(doomed.get());
    Connect();
    Write(Frame<Opcodes::ServerTime>(1) + Frame<Opcodes::ServerTime>(2));
    EXPECT_THAT(times, ElementsAre(1));
}

TEST_F(Connection, TheGateKeepsMessagesOfOneTypeTenMillisecondsApart)
{
    Connect();
    const auto sendAfter = [this](Seconds pause, int value, bool force = false) {
        clock.Advance(pause);
        server->Send<Opcodes::GetWeekList>(value, {.force = force});
    };
    sendAfter(0ms, 1);
    sendAfter(5ms, 2);
    sendAfter(5ms, 3);
    sendAfter(5ms, 4, true);
    sendAfter(5ms, 5);

    EXPECT_EQ(Sent(), "03 00 10 00 01 03 00 10 00 03 03 00 10 00 04");
    EXPECT_EQ(server->PendingOpcodes().size(), 3U);
    // The second refusal comes within the line's interval.
    EXPECT_EQ(Logged("Opcode GetWeekList is not allowed to send yet. (0 more since the last line)"), 1);

    // Two that may wait, asked for together, both go: the second once the gate opens, a frame later.
    server->Send<Opcodes::GetWeekList>(6, {.whenAllowed = true});
    server->Send<Opcodes::GetWeekList>(7, {.whenAllowed = true});
    EXPECT_EQ(Sent(), "03 00 10 00 06 03 00 10 00 07");
    EXPECT_EQ(Logged("Opcode GetWeekList is not allowed to send yet."), 1);
}

TEST_F(Connection, AMessageThatJoinsGoesOnlyWhenTheSameOneIsNotAwaitingItsAnswer)
{
    Connect();
    const auto ask = [this](int week) { server->Send<Opcodes::GetWeekList>(week, {.force = true, .joinAsked = true}); };
    ask(1);
    ask(1);
    EXPECT_EQ(Sent(), "03 00 10 00 01");
    // Another payload goes; then the first is no longer the latest one asked for.
    ask(2);
    ask(1);
    EXPECT_EQ(Sent(), "03 00 10 00 02 03 00 10 00 01");
    ask(1);
    EXPECT_EQ(Sent(), "");

    // Once an answer is there, or the connection is new, it goes again.
    Write(ErrorFrame(Opcodes::GetWeekList, 1));
    ask(1);
    EXPECT_EQ(Sent(), "03 00 10 00 01");
    Connect();
    ask(1);
    EXPECT_EQ(Sent(), "03 00 10 00 01");
    // One that does not join always goes.
    server->Send<Opcodes::GetWeekList>(1, {.force = true});
    EXPECT_EQ(Sent(), "03 00 10 00 01");
}

TEST_F(Connection, RefusesAPayloadTooLongForAFrameWithoutMovingTheGate)
{
    Connect();
    server->Send<Opcodes::RemotePrefs>(QString(70'000, 'x'));
    server->Send<Opcodes::RemotePrefs>(std::nullopt);
    EXPECT_EQ(Sent(), "03 00 e5 03 c0");
    EXPECT_THAT(server->PendingOpcodes(), ElementsAre(Opcodes::RemotePrefs));
}

TEST_F(Connection, LoadsUntilEveryAwaitedAnswerIsThere)
{
    Connect();
    server->Send<Opcodes::OpenPanel>(8);
    server->Send<Opcodes::GetTeams>({.showLoading = false});
    server->Send<Opcodes::LeaveLeague>(Guid(), {.extraOpcodes = {Opcodes::UserLeagueChanged}});
    EXPECT_THAT(server->PendingOpcodes(), ElementsAre(Opcodes::UserLeagueChanged, Opcodes::LeaveLeague));

    Write(Frame<Opcodes::LeaveLeague>(true));
    Write(ErrorFrame(Opcodes::UserLeagueChanged, 0));
    EXPECT_THAT(events, ElementsAre("loading", "loading", "idle"));
}

TEST_F(Connection, ALostConnectionDeliversWhatArrivedAndLeavesNothingBehind)
{
    CollectTimes(&owner);
    Connect();
    server->Send<Opcodes::GetTeams>();
    Sent();
    peer->write(Frame<Opcodes::ServerTime>(1) + Frame<Opcodes::ServerTime>(2).left(3));
    peer->close();
    Frames(3);
    EXPECT_THAT(events.last(2), ElementsAre("idle", "disconnected"));
    EXPECT_THAT(server->PendingOpcodes(), IsEmpty());

    const Seconds lost = clock.Elapsed();
    EXPECT_EQ(Reconnect(), "03 00 ff ff c0");
    EXPECT_NEAR((clock.Elapsed() - lost).count(), 1, 0.1);
    Write(Frame<Opcodes::ServerTime>(3));
    EXPECT_THAT(times, ElementsAre(1, 3));
}

TEST_F(Connection, AFrameShorterThanItsHeaderClosesTheConnection)
{
    Connect();
    Write(QByteArray::fromHex("0200e603"));
    EXPECT_THAT(events, ElementsAre("idle", "disconnected"));
    EXPECT_FALSE(server->ConnectionState());
}

TEST_F(Connection, StoppingSendsWhatWasWrittenAndGivesUpAHeldBackConnect)
{
    Connect();
    server->Send<Opcodes::GetTeams>({.showLoading = false});
    server->DisconnectAndStopAsync();
    EXPECT_EQ(Sent(), "03 00 4e 00 c0");
    EXPECT_THAT(events, ElementsAre("idle", "disconnected", "disconnected"));

    server->ConnectAsync();
    server->Disconnect();
    Advance(3s);
    EXPECT_FALSE(listener.hasPendingConnections());
}

TEST_F(Connection, ARefusedConnectIsReportedButIsNoSocketError)
{
    listener.close();
    Await(server->ConnectToServer());
    server->ConnectAsync();
    Frames(3);
    EXPECT_THAT(events, ElementsAre("idle", "disconnected", "failed"));
}

TEST_F(Connection, ANewConnectionClosesTheOldOneSilentlyAndKeepsTheHandlers)
{
    CollectTimes(&owner);
    Connect();
    const auto waiting = ServerFetchHelper::Fetch<Opcodes::ServerTime>({.showLoading = false});
    Await(server->ConnectToServer());
    Frames(3);
    EXPECT_EQ(peer->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(waiting.IsCancelled());
    EXPECT_THAT(events, IsEmpty());

    Reconnect();
    Write(Frame<Opcodes::ServerTime>(1));
    EXPECT_THAT(times, ElementsAre(1));
}

TEST_F(Connection, KeepsSecretsOutOfTheLogAndTheHistory)
{
    OptionalText token;
    server->RegisterHandler<Opcodes::LoginWithEmailPassword>(&owner, [&](OptionalText text) { token = text; });
    Connect();
    ReceiveDataLogin login;
    login.password = "secret-password";
    server->Send<Opcodes::LoginWithEmailPassword>(login);
    server->Send<Opcodes::VerifyGsmOtp>("secret-code");
    Write(Frame<Opcodes::LoginWithEmailPassword>("secret-token"));

    EXPECT_EQ(token, "secret-token");
    EXPECT_EQ(Logged("secret-"), 0);
    EXPECT_EQ(Logged("***"), 3);
    EXPECT_EQ(MessageHistory::Instance()->Entries().at(0).json, "\"***\"");
}

TEST_F(Connection, FetchesShareTheFirstAnswerAndLeaveNoHandler)
{
    Connect();
    const auto first = ServerFetchHelper::Fetch<Opcodes::ServerTime>();
    const auto refusedByTheGate = ServerFetchHelper::Fetch<Opcodes::ServerTime>();
    Write(Frame<Opcodes::ServerTime>(1) + Frame<Opcodes::ServerTime>(2));

    EXPECT_EQ(first.Result().data, 1);
    EXPECT_EQ(refusedByTheGate.Result().data, 1);
    EXPECT_EQ(Logged("RECEIVED"), 2);
}

TEST_F(Connection, AFetchReportsErrorsAndUndecodableAnswers)
{
    Connect();
    const auto fetch = ServerFetchHelper::Fetch<Opcodes::OpenPanel>(8);
    const auto strict = ServerHelpers::SendServerMessage<Opcodes::ServerTime>();
    const auto garbled = ServerFetchHelper::Fetch<Opcodes::SendGsmOtp>();
    Write(ErrorFrame(Opcodes::OpenPanel, 0) + ErrorFrame(Opcodes::ServerTime, 3) +
          *AnswerFrame{Opcodes::SendGsmOtp, false, {}}.ToBytes());

    EXPECT_TRUE(fetch.Result().HasError());
    EXPECT_THAT([&] { strict.Result(); }, testing::ThrowsMessage<Error>(testing::EndsWith("ServerTime : 3")));
    EXPECT_THROW(garbled.Result(), DecodeError);
}

TEST_F(Connection, AFetchIsCancelledWithoutAConnectionAndByItsLoss)
{
    EXPECT_TRUE(ServerFetchHelper::Fetch<Opcodes::ServerTime>().IsCancelled());
    Connect();
    const auto answered = ServerFetchHelper::Fetch<Opcodes::OpenPanel>(8);
    const auto waiting = ServerFetchHelper::Fetch<Opcodes::ServerTime>();
    Sent();
    peer->write(Frame<Opcodes::OpenPanel>(true));
    peer->close();
    Frames(3);
    EXPECT_TRUE(answered.Result().data);
    EXPECT_TRUE(waiting.IsCancelled());
}

} // namespace kestrova
