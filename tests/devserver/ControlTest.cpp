/*
 * Drives the development server from both sides: as a client over the socket, and as a person at
 * its controls, called directly or posted over HTTP. A test usually sets a control, sends a
 * request, and looks at the frame or the HTTP answer that comes back, then restores the server and
 * checks that the ordinary answer has returned. Next gives the next frame of an opcode, or nothing
 * once its wait is over, which is how silence is checked. The tests that start the server on a
 * folder also stop it, alter the file it saved and start it again.
 */
#include "ServerRig.h"

#include "devserver/World.h"
#include "devserver/accounts/JsonTypes.h"
#include "devserver/front/ServerCore.h"

#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/SystemRecords.h"

namespace kestrova::devserver {

namespace {

using ControlTest = ServerRig;

TEST_F(ControlTest, EveryRequestIsAnsweredUnderItsOwnOpcodeEvenWhenItIsGarbage)
{
    server->SetDelay(0ms);
    for (const QByteArray& payload : {QByteArray("\xC0"), QByteArray("\x93\xFF")}) {
        for (const Opcodes opcode : EnumValues<Opcodes>()) {
            if (opcode == Opcodes::Empty)
                continue;
            socket.write(*RequestFrame{opcode, payload}.ToBytes());
            EXPECT_TRUE(Next(opcode)) << EnumNumber(opcode);
        }
        // The connection must have survived a whole round of garbage to sign in here; the next
        // payload is then sent by a signed-in player.
        SignIn(server->DemoPlayer());
    }
    // This request is answered under CheckVersion, not under its own opcode, which is why the loop
    // leaves it out.
    Send<Opcodes::Empty>();
    EXPECT_EQ(Receive<Opcodes::CheckVersion>()->Android, server->Settings().storeVersion);
}

// The controls of one feature, made from the server rather than derived by it.
class JokerControls : public Controls
{
public:
    explicit JokerControls(DevServer& server) : Controls(server) {}
    // Clears the current week only, directly in the account that the server itself uses, so the
    // change shows in its state at once.
    void TakeJokers(const Guid& userId) { Core().AccountOf(userId).jokers[Core().world.season.CurrentWeek()].clear(); }
};

TEST_F(ControlTest, AFeaturesOwnControlsWorkOnTheSameServer)
{
    const Player demo = server->DemoPlayer();
    // Without jokers to begin with, the check after taking them would prove nothing.
    ASSERT_FALSE(server->State().accounts.WithId(demo.id)->jokers[server->CurrentWeek()].empty());
    JokerControls(*server).TakeJokers(demo.id);
    EXPECT_TRUE(server->State().accounts.WithId(demo.id)->jokers[server->CurrentWeek()].empty());
}

// An announcement is for a player: one who has connected but not signed in gets none, and the signed-in get theirs.
TEST_F(ControlTest, AnnouncementsGoOnlyToTheSignedIn)
{
    ASSERT_TRUE(Connect());
    server->Announce({5, 7});
    // The server has sent nothing to this connection, although it is open.
    EXPECT_FALSE(Next(Opcodes::ShowAnnouncement));
    SignIn(server->DemoPlayer());
    server->Announce({5, 7});
    const auto frame = Next(Opcodes::ShowAnnouncement);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Items(Decode<AnswerOf<Opcodes::ShowAnnouncement>>(frame->payload)).size(), 2u);
}

TEST_F(ControlTest, FaultsReplaceAnswersAndLeaveTheStateAlone)
{
    SignIn(server->NewPlayer());
    // Only one answer is replaced: the first request gets error 7, the second its ordinary answer.
    // That one is empty, so the text "lost" was not stored by the request that failed.
    server->Fail(Opcodes::RemotePrefs, 7, Times::Once);
    EXPECT_EQ(ErrorFor<Opcodes::RemotePrefs>("lost"), 7);
    EXPECT_EQ(Ask<Opcodes::RemotePrefs>(), "");
    // A request is recorded even when a fault takes the place of its answer.
    EXPECT_EQ(server->Requests<Opcodes::RemotePrefs>(), (std::vector<OptionalText>{"lost", std::nullopt}));

    server->Silence(Opcodes::HealthCheck);
    Send<Opcodes::HealthCheck>();
    EXPECT_FALSE(Next(Opcodes::HealthCheck));
    server->RestoreAll();
    server->SetDelay(Opcodes::HealthCheck, 1500ms);
    Send<Opcodes::HealthCheck>();
    // One wait of Next is shorter than the delay of 1500 ms, so the answer is late for this one
    // and arrives during the following one.
    EXPECT_FALSE(Next(Opcodes::HealthCheck));
    EXPECT_TRUE(Next(Opcodes::HealthCheck));

    server->Override<Opcodes::CheckVersion>(VersionControlData{"2.0.1"});
    Send<Opcodes::Empty>();
    EXPECT_EQ(Receive<Opcodes::CheckVersion>()->Android, "2.0.1");
}

TEST_F(ControlTest, SplitAndJoinedFramesArriveWholeAndInOrder)
{
    SignIn(server->NewPlayer());
    // An unknown mode is refused rather than taken for ordinary framing.
    EXPECT_EQ(Http("POST", "/control/framing?mode=sideways").first, 400);
    for (const char* mode : {"split", "joined"}) {
        ASSERT_EQ(Http("POST", QString("/control/framing?mode=") + mode).first, 200);
        Send<Opcodes::RemotePrefs>("kept");
        Send<Opcodes::ServerTime>();
        ASSERT_TRUE(Next(Opcodes::ServerTime)) << mode;
        // Waiting for the second answer has set the first one aside. Exactly one frame in the
        // inbox shows that the two arrived in order, neither lost nor doubled by the framing.
        ASSERT_EQ(inbox.size(), 1) << mode;
        EXPECT_EQ(inbox.front().opcode, Opcodes::RemotePrefs) << mode;
        EXPECT_FALSE(Next(Opcodes::RemotePrefs)->hasError) << mode;
    }
    server->RestoreAll();
    EXPECT_EQ(Ask<Opcodes::RemotePrefs>(), "kept");
}

TEST_F(ControlTest, AFloodPushesItsFrameOverAndOverUntilItsTimeIsUpOrItIsRestored)
{
    // How many arrive, up to `most`; fewer once the flood has ended and what it sent has been read.
    const auto count = [this](int most) {
        // The bound is needed because a flood without an end would keep this loop going for ever.
        int arrived = 0;
        while (arrived < most && Next(Opcodes::GetInitialData))
            ++arrived;
        return arrived;
    };
    EXPECT_EQ(Http("POST", "/control/flood?opcode=GetInitialData&seconds=2").first, 200);
    // Without a hex parameter the flood sends a payload of its own, this single byte.
    EXPECT_EQ(Next(Opcodes::GetInitialData)->payload, "\xc1");
    EXPECT_EQ(count(5000), 5000);
    Step(3s);
    // Three seconds are more than the two asked for. Frames already sent may still be read, but
    // the count must run dry before its bound.
    EXPECT_LT(count(10'000'000), 10'000'000);

    // The opcode may be given by number as well as by name, and no length of time is set: this
    // flood goes on until the restore.
    Http("POST", "/control/flood?opcode=20&hex=93c0c0c0");
    EXPECT_EQ(Next(Opcodes::GetInitialData)->payload, QByteArray::fromHex("93c0c0c0"));
    EXPECT_EQ(count(5000), 5000);
    Http("POST", "/control/restore");
    EXPECT_LT(count(10'000'000), 10'000'000);
}

TEST_F(ControlTest, APersonDropsAndRefusesConnectionsOverHttp)
{
    Send<Opcodes::ServerTime>(); // its answer is still under way when the connection goes
    // Long enough to get the request under way, too short for its answer.
    Step(1ms);
    // A control changes the server, so a GET is turned away and leaves the connection alone.
    EXPECT_EQ(Http("GET", "/control/drop").first, 405);
    EXPECT_EQ(Http("POST", "/control/drop").first, 200);
    EXPECT_EQ(Http("POST", "/control/refuse").first, 200);
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(Connect());

    Http("POST", "/control/accept");
    ASSERT_TRUE(Connect());
    // Refused because it does not say which error to answer with. The next call does, and names
    // the same opcode by its number.
    EXPECT_EQ(Http("POST", "/control/fail?opcode=ServerTime").first, 400);
    Http("POST", "/control/fail?opcode=998&error=3&once");
    EXPECT_EQ(ErrorFor<Opcodes::ServerTime>(), 3);
    EXPECT_NEAR(*Ask<Opcodes::ServerTime>(), clock.UtcNow().toSecsSinceEpoch(), 1);
}

TEST_F(ControlTest, AWeekEndsAtItsDeadlineAndTheSeasonAfterTheLast)
{
    const Player player = server->NewPlayer();
    server->SaveSquad(player.id);
    SignIn(player);
    server->SetDeadline(clock.UtcNow().addSecs(30));
    // Moving the deadline sends the signed-in player new data without being asked.
    EXPECT_EQ(Receive<Opcodes::GetInitialData>()->CurrentWeek->EndDate.ToUnixSeconds(),
              server->Deadline().toSecsSinceEpoch());

    // Ended by hand, a week ends as at its deadline, which the clients are told first.
    EXPECT_EQ(Http("POST", "/control/end-week").first, 200);
    const auto told = Receive<Opcodes::GetInitialData>();
    EXPECT_EQ(told->CurrentWeek->No, 18);
    // Ending by hand moves the deadline to five seconds from now, so the week is still 18 until
    // the clock has passed it.
    EXPECT_NEAR(told->CurrentWeek->EndDate.ToUnixSeconds(), clock.UtcNow().addSecs(5).toSecsSinceEpoch(), 1);
    EXPECT_FALSE(Next(Opcodes::WeekEnded));
    Step(6s);
    const auto week = Receive<Opcodes::WeekEnded>(); // at the deadline, unasked
    EXPECT_EQ(week->No, 19);
    EXPECT_GT(week->EndDate.ToQDateTime(), clock.UtcNow());

    // Weeks 19 to 38 take twenty of these calls; the other five find the season over and must
    // change nothing, so the last week stays 38.
    for (int left = 0; left < 25; ++left)
        server->EndWeek();
    server->SignIn(player.id);
    const auto data = Receive<Opcodes::GetInitialData>();
    EXPECT_TRUE(data->IsSeasonEnd);
    EXPECT_EQ(data->CurrentWeek->No, 38);
    EXPECT_GT(data->generalUserPoint, 0);

    // Once the season is over no deadline is left to move, later or by hand.
    for (const char* control : {"/control/deadline?seconds=3600", "/control/end-week"}) {
        // The reason is checked too, since a 400 alone could also mean that the request was
        // malformed.
        const auto [status, reason] = Http("POST", control);
        EXPECT_EQ(status, 400) << control;
        EXPECT_TRUE(reason.contains("the season is over")) << reason.toStdString();
    }
    EXPECT_TRUE(server->State().season.IsOver());
}

TEST_F(ControlTest, ADeadlineBeforeTheWeekOpenedIsRefusedAndKeptWeeksThatCannotBeUsedAreTold)
{
    Start({.dataDir = folder.path()});
    const Player player = server->NewPlayer();
    // Week 19 opens now, so a deadline an hour back lies before its opening.
    server->EndWeek();
    const QDateTime deadline = server->Deadline();
    const auto [status, reason] = Http("POST", "/control/deadline?seconds=-3600");
    EXPECT_EQ(status, 400);
    EXPECT_TRUE(reason.contains("week 19 opened at")) << reason.toStdString();
    // The refusal comes before anything is changed.
    EXPECT_EQ(server->Deadline(), deadline);

    // A folder whose last kept week ended before it opened, as an older server kept it, still starts: the week
    // follows from the seed, and the accounts are all there.
    server.reset();
    QFile file(folder.filePath("accounts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    nlohmann::json kept = nlohmann::json::parse(file.readAll().toStdString());
    auto& week = kept.at("keptWeeks").back();
    // Times are kept in milliseconds: this puts the end one hour before the opening.
    week["ended"] = week.at("opened").get<std::int64_t>() - 3'600'000;
    // Reading has left the position at the end of the file. Emptying it goes back to the start, so
    // the new document replaces the old one.
    file.resize(0);
    file.write(QByteArray::fromStdString(kept.dump()));
    file.close();
    Start({.dataDir = folder.path()});
    // Week 18 is the one ended above, the only kept week in this folder.
    EXPECT_TRUE(server->State().season.SetAside().contains("kept week 18 cannot be used"))
        << server->State().season.SetAside().toStdString();
    EXPECT_EQ(server->State().season.PlayedWeeks(), 18);
    EXPECT_NO_THROW(SignIn(player));
}

// Each part of the season that accounts.json keeps is read on its own: one that cannot be read leaves the other in
// use, and what the file kept of the season is copied beside it before the next save leaves that part out.
TEST_F(ControlTest, APartOfTheSeasonThatCannotBeReadIsCopiedAsideAndTheOtherKept)
{
    Start({.dataDir = folder.path()});
    const Player player = server->NewPlayer();
    server->EndWeek();
    server.reset();
    QFile file(folder.filePath("accounts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Both cases start from this document, read before any damage, so one case does not carry over
    // into the other.
    const nlohmann::json original = nlohmann::json::parse(file.readAll().toStdString());
    file.close();
    ASSERT_EQ(original.at("keptWeeks").size(), 1u);

    const struct
    {
        const char* spoilt;
        bool weeksKept; // the week played on the server is kept
    } cases[] = {{"keptWeeks", false}, {"openWeek", true}};
    for (const auto& [spoilt, weeksKept] : cases) {
        nlohmann::json document = original;
        // Still valid JSON, but a text where the season's data should be: the file as a whole can
        // be parsed and only this part fails.
        document.at(spoilt) = "not a calendar";
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(document.dump()));
        file.close();

        Start({.dataDir = folder.path()});
        const World& world = server->State();
        EXPECT_TRUE(world.accounts.SetAside().contains(QString("%1 cannot be read").arg(spoilt)))
            << world.accounts.SetAside().toStdString();
        EXPECT_EQ(world.season.KeptWeeks().size(), weeksKept ? 1u : 0u) << spoilt;
        // Two reports are kept apart: the accounts tell of a part that cannot be read, the season
        // of one that was read but cannot be used. Only the first applies here.
        EXPECT_TRUE(world.season.SetAside().isEmpty()) << "what was read is used: " << spoilt;
        EXPECT_NO_THROW(SignIn(player));
        server.reset();

        // The copy holds the season as the file kept it, the spoilt part and the readable one alike.
        QFile copy(folder.filePath("accounts.season-set-aside.json"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << spoilt;
        const nlohmann::json aside = nlohmann::json::parse(copy.readAll().toStdString());
        copy.close();
        EXPECT_EQ(aside.at(spoilt), "not a calendar");
        for (const char* part : {"keptWeeks", "openWeek", "playedWeeks"}) {
            if (std::string_view(part) != spoilt)
                EXPECT_EQ(aside.at(part), original.at(part)) << part;
        }
        // Left in place, this copy could satisfy the next case even if the server made none.
        ASSERT_TRUE(copy.remove());
    }
}

TEST_F(ControlTest, WebServicesAnswerAndCanBeMadeToFail)
{
    EXPECT_TRUE(Http("GET", "/geo/json").second.contains(R"("country":"TR")"));
    EXPECT_TRUE(Http("GET", "/rates/v4/latest/USD").second.contains(R"("TRY":40)"));
    for (const char* path : {"/pictures/crests/19.svg", "/pictures/icons/none-gold.svg", "/pictures/../accounts.json"})
        EXPECT_EQ(Http("GET", path).first, 404);

    // The path is a prefix, so it covers every address below /push.
    server->FailWeb("/push", 500);
    EXPECT_EQ(Http("POST", "/push/hardal", "{}").first, 500);
    // The body is recorded although the request was answered with a failure.
    EXPECT_EQ(server->WebRequests("/push").at(0).body, "{}");
    EXPECT_EQ(Http("POST", "/control/override-web?path=/pictures/", "\x89PNG").first, 200);
    EXPECT_EQ(Http("GET", "/pictures/crests/1.svg").second, "\x89PNG");
}

TEST_F(ControlTest, PicturesCanLieOnManyHostsEachAtANewAddress)
{
    EXPECT_EQ(Http("POST", "/control/spread-pictures?hosts=3&fresh").first, 200);
    QStringList addresses;
    for (int time = 0; time < 4; ++time)
        addresses.append(server->State().Picture("crests/1"));
    EXPECT_EQ(QUrl(addresses[1]).host(), "127.0.0.2");
    EXPECT_EQ(QUrl(addresses[3]).host(), "127.0.0.1");
    // The first and fourth share a host, so four different addresses show that the paths are new
    // each time as well.
    EXPECT_EQ(QSet(addresses.begin(), addresses.end()).size(), 4);
    const auto [status, body] = Http("GET", addresses[2]);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.startsWith("<svg")) << body.data();

    // Or each a new version of one address, served all the same.
    EXPECT_EQ(Http("POST", "/control/spread-pictures?hosts=1&versioned").first, 200);
    const QString versioned = server->State().Picture("crests/1");
    EXPECT_TRUE(versioned.startsWith(server->WebAddress() + "/pictures/crests/1.svg?v=")) << versioned.toStdString();
    // Asking again gives a new version, so a cache that goes by address would not recognise the
    // picture.
    EXPECT_NE(server->State().Picture("crests/1"), versioned);
    EXPECT_TRUE(Http("GET", versioned).second.startsWith("<svg"));

    Http("POST", "/control/restore");
    EXPECT_EQ(server->State().Picture("crests/1"), server->WebAddress() + "/pictures/crests/1.svg");
}

TEST_F(ControlTest, PicturesCanComeSlowlyFromOneHostOrGreedilyFromAnother)
{
    EXPECT_EQ(Http("POST", "/control/slow-pictures?ports=2").first, 200);
    QList<QUrl> addresses;
    // Ordinary and slow addresses take turns: the first is on the server's own port, the second
    // and fourth on the slow host, each at another of its two ports.
    for (int time = 0; time < 4; ++time)
        addresses.append(QUrl(server->State().Picture("crests/1")));
    EXPECT_EQ(addresses[0].port(), server->HttpPort());
    EXPECT_EQ(addresses[1].host(), "127.0.0.2");
    EXPECT_NE(addresses[1].port(), addresses[3].port());
    EXPECT_EQ(Http("GET", addresses[0].toString()).first, 200);
    // Status 0 means that no whole answer arrived while Http waited.
    EXPECT_EQ(Http("GET", addresses[1].toString()).first, 0) << "only its first byte comes at once";
    // Or from two slow hosts in turn, each answer a few hundred bytes a second.
    EXPECT_EQ(Http("POST", "/control/slow-pictures?ports=2&hosts=2&rate=600").first, 200);
    addresses.clear();
    for (int time = 0; time < 4; ++time)
        addresses.append(QUrl(server->State().Picture("crests/1")));
    EXPECT_EQ(addresses[1].host(), "127.0.0.2");
    EXPECT_EQ(addresses[3].host(), "127.0.0.3");
    EXPECT_EQ(Http("GET", addresses[3].toString()).first, 0);
    EXPECT_EQ(Http("POST", "/control/slow-pictures?ports=2&hosts=11").first, 400);

    Http("POST", "/control/spread-pictures?hosts=2");
    // Tied to one host, the override leaves the same path on the server's own address as it was,
    // as the two requests below show.
    EXPECT_EQ(Http("POST", "/control/override-web?path=/pictures&host=127.0.0.2", "greedy").first, 200);
    EXPECT_EQ(Http("GET", "http://127.0.0.2/pictures/crests/1.svg").second, "greedy");
    EXPECT_TRUE(Http("GET", "/pictures/crests/1.svg").second.startsWith("<svg"));
    Http("POST", "/control/restore");
    EXPECT_EQ(server->State().Picture("crests/1"), server->WebAddress() + "/pictures/crests/1.svg");
}

TEST_F(ControlTest, PicturesCanComeFromAHostWhoseAnswersNeverEnd)
{
    EXPECT_EQ(Http("POST", "/control/hostile-pictures?form=sideways").first, 400);
    // The status is the one Http sees: the first form begins an ordinary answer whose body has no
    // end, the second stays at interim answers and reaches no final one.
    const std::pair<const char*, int> forms[] = {{"one-byte-chunks", 200}, {"continue", 100}};
    for (const auto& [form, status] : forms) {
        EXPECT_EQ(Http("POST", QString("/control/hostile-pictures?form=") + form).first, 200);
        // The first address handed out is not the hostile one, so it is passed over.
        server->State().Picture("crests/1");
        const QUrl hostile(server->State().Picture("crests/1"));
        EXPECT_EQ(hostile.host(), "127.0.0.2");
        const auto [answered, body] = Http("GET", hostile.toString());
        EXPECT_EQ(answered, status) << form;
        // The body is compared as it came, chunk sizes included: size 1, one x, and the same
        // again. The second form has no body to compare.
        EXPECT_TRUE(status != 200 || body.startsWith("1\r\nx\r\n1\r\nx\r\n")) << body.left(40).data();
    }
    Http("POST", "/control/restore");
    EXPECT_EQ(server->State().Picture("crests/1"), server->WebAddress() + "/pictures/crests/1.svg");
    // Asked twice because the hostile host came up on every second call; a single call could look
    // restored when it was not.
    EXPECT_EQ(server->State().Picture("crests/1"), server->WebAddress() + "/pictures/crests/1.svg");
}

} // namespace

} // namespace kestrova::devserver
