/*
 * Drives the service client, the region lookup and the picture loader against a local stub web
 * server. Each test first sets what the stub answers, whether a status, headers and body or an
 * endless head and piece, then makes the call and checks the result, the stub's counters and the
 * log. Holding answers back or capping the endless part lets a test look at a request in
 * mid-flight. Time limits are reached by stepping the rig's clock and running frames, so the order
 * of waiting, advancing and checking matters in those tests.
 */
#include "bench/samples/CraftedPictures.h"
#include "foundation/http/RegionHelper.h"
#include "foundation/web/WebRig.h"
#include "protocol/MessageJson.h"
#include "protocol/records/LookupRecords.h"
#include "protocol/records/SignInRecords.h"

#include <QJsonObject>

namespace kestrova {

struct HttpTest : WebRig
{
    // The answer that the region tests get unless they set their own. The city's dotted capital
    // letter also shows that text beyond ASCII comes through whole.
    HttpTest() { web.body = R"({"ip": "203.0.113.7", "country": "TR", "city": "İzmir"})"; }
};

TEST_F(HttpTest, JsonIsPostedAndParsedAndAnythingElseFails)
{
    // The answer is held back so that the request can be examined first. Awaiting before the
    // release would wait for an answer that cannot come.
    web.isHolding = true;
    const auto posted = CalvrethHttpClient::PostAsync(web.Url("/post"), R"({"ad":"Işık"})");
    ASSERT_TRUE(SpinUntil([&] { return web.received.endsWith(R"({"ad":"Işık"})"); }));
    EXPECT_TRUE(web.received.contains("application/json"));
    web.Release();
    EXPECT_EQ(Await(posted).object().value("country").toString(), "TR");

    // With a status of 200 it is the parsing that fails here, while the 404 below fails by its
    // status, whatever the body.
    web.body = "<html>";
    EXPECT_THROW(Await(CalvrethHttpClient::GetAsync(web.Url("/"))), Error);
    web.status = 404;
    EXPECT_THROW(Await(CalvrethHttpClient::Get(web.Url("/"))), HttpClientException);
    EXPECT_THROW(Await(CalvrethHttpClient::Get("file:///etc/passwd")), HttpClientException);
}

TEST_F(HttpTest, AServicesAnswerIsAskedForUncompressedAndBoundedInBytes)
{
    // Compressed all the same, a small answer is refused as a bomb is, before Qt inflates either.
    web.headers = "Content-Encoding: deflate\r\n";
    // The list holds its own copy of the body, so overwriting it in the loop is harmless. Thirty
    // times the bound in blanks deflates to a small part of the bound, so a limit on the received
    // bytes alone would let it pass.
    for (const QByteArray& inflated : {web.body, QByteArray(CalvrethHttpClient::LargestAnswer * 30, ' ')}) {
        // qCompress puts the inflated length in four bytes ahead of the zlib stream, and HTTP's
        // deflate is the stream without them.
        web.body = qCompress(inflated).mid(4);
        EXPECT_THROW(Await(CalvrethHttpClient::GetByteArrayFromUrlAsync(web.Url("/geo/json"))), HttpClientException);
        EXPECT_THROW(Await(CalvrethHttpClient::PostAsync(web.Url("/push"), "{}")), HttpClientException);
    }
    EXPECT_EQ(Logged("which was not asked for"), 2);
    // Two bodies through two calls make four requests, and what the stub received adds up over
    // them.
    EXPECT_EQ(web.received.count("Accept-Encoding: identity\r\n"), 4) << web.received.data();
    EXPECT_EQ(Await(RegionHelper::GetRegion()), "UNKNOWN");

    // Left in place, the encoding would have the answer refused before its length could matter.
    web.headers.clear();
    web.isEndless = true;
    EXPECT_THROW(Await(CalvrethHttpClient::GetByteArrayFromUrlAsync(web.Url("/remote-config"))), HttpClientException);
    EXPECT_EQ(Logged("The answer was cut off at 8388608 bytes"), 1);
}

TEST_F(HttpTest, TheLookedUpCityIsNotLoggedHoweverShortItsName)
{
    // Too short for the mask to know it by its value: the city is told as the mask whether it is found or cached.
    web.body = R"({"ip": "203.0.113.7", "country": "TR", "city": "Of"})";
    EXPECT_EQ(Await(RegionHelper::GetCity()), "Of");
    // The first call looks the city up and this one finds it cached, which gives the two different
    // log lines counted below.
    EXPECT_EQ(Await(RegionHelper::GetCity()), "Of");
    EXPECT_EQ(Logged(": Of"), 0);
    EXPECT_EQ(Logged("CITY: ***"), 1);
    EXPECT_EQ(Logged("City from cache: ***"), 1);
}

TEST_F(HttpTest, TheLookedUpAddressAndCityAreStoredSealed)
{
    web.body = R"({"ip": "198.51.100.23", "country": "TR", "city": "İstanbul"})";
    ASSERT_EQ(Await(RegionHelper::GetCity()), "İstanbul");
    EXPECT_EQ(FilesHolding("İstanbul") + FilesHolding("198.51.100.23"), QStringList());
    Restart();
    // Read back after a restart, the address shows that the sealed value can be opened again. The
    // request count stays at 1, so it was not looked up anew.
    EXPECT_EQ(Await(RegionHelper::GetPublicIp()), "198.51.100.23");
    EXPECT_EQ(web.requests, 1);
}

// Masked by its value, the city would be pointed out wherever every player's lists or a club's name hold it.
TEST_F(HttpTest, TheLookedUpCityIsMaskedWhereItStandsAndNotWhereverItIsNamed)
{
    web.body = R"({"ip": "198.51.100.23", "country": "TR", "city": "İstanbul"})";
    const QString city = Await(RegionHelper::GetCity());
    const QString ip = Await(RegionHelper::GetPublicIp());
    // As a sign-in sends them, then as the account form's city list and a team's name hold the city.
    Log::Info("{0}", RequestJson(Opcodes::LoginAsGuest, Encode(DataLoginAsGuest{.IP = ip, .City = city})));
    const QString cities =
        AnswerJson(Opcodes::GetCityList, Encode(std::vector<ReceiveDataCity>{{Guid::FromName("76"), "Iğdır"},
                                                                             {Guid::FromName("34"), "İstanbul"},
                                                                             {Guid::FromName("35"), "İzmir"}}));
    Log::Info("{0}", cities);
    Log::Info("Takım: İstanbul United");
    // The list must be in the log unchanged, character for character: a mask that went by the
    // city's value would have altered it.
    EXPECT_EQ(Logged(cities), 1);
    EXPECT_EQ(Logged("Takım: İstanbul United"), 1);
    EXPECT_EQ(Logged(R"("City":"***")"), 1);
    EXPECT_EQ(Logged("CITY: ***"), 1);
    EXPECT_EQ(Logged("İstanbul"), 2) << "only in the list and the team's name";
    EXPECT_EQ(Logged(ip), 0);
}

TEST_F(HttpTest, OneLookupAnswersEveryRegionQuestionUntilAnUpdateIsAskedFor)
{
    EXPECT_EQ(Await(RegionHelper::GetRegion()), "TR");
    Restart();
    // The result is taken without awaiting, so it must be there at once from what the lookup
    // before the restart stored.
    EXPECT_EQ(RegionHelper::GetPublicIp().Result(), "203.0.113.7");
    EXPECT_EQ(web.requests, 1);

    // An answer that lacks the city updates the region and leaves the stored city as it was.
    web.body = R"({"country": "DE"})";
    EXPECT_EQ(Await(RegionHelper::GetRegionAndUpdate()), "DE");
    EXPECT_EQ(RegionHelper::GetCity().Result(), "İzmir");
}

TEST_F(HttpTest, AFailingRegionServiceGivesThePlaceholder)
{
    // Status, body and the requests expected: a 202 is asked for three times, the others once. A
    // placeholder must not be cached, or the next case would make no request at all.
    const std::tuple<int, const char*, int> cases[] = {{503, "{}", 1}, {429, "{}", 1}, {200, "[]", 1}, {202, "{}", 3}};
    for (const auto& [status, body, tries] : cases) {
        web.status = status;
        web.body = body;
        web.requests = 0;
        EXPECT_EQ(Await(RegionHelper::GetRegion()), "UNKNOWN");
        EXPECT_EQ(web.requests, tries) << status;
    }
    BuildSettings::Instance()->geoIpUrl = "http://127.0.0.1:1/json";
    EXPECT_EQ(Await(RegionHelper::GetPublicIp()), "0.0.0.0");
}

TEST_F(HttpTest, ARegionLookupOutlastsItsTimeOutAndItsCancellation)
{
    web.isHolding = true;
    CancellationSource cancellation;
    const auto city = RegionHelper::GetCity();
    const auto region = RegionHelper::GetRegion(cancellation.Token());
    cancellation.Cancel();
    EXPECT_TRUE(region.IsCancelled());
    // Both lookups reach the stub, although the task of one is already cancelled.
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 2; }));

    // Frame 49 checks after 4.9 s that the city is still pending. The last two steps bring the
    // clock to 5.1 s, by which time the lookup must have timed out.
    for (int frame = 0; frame < 51; ++frame) {
        EXPECT_TRUE(frame > 49 || !city.IsDone());
        clock.Advance(100ms);
        loop.RunFrame();
    }
    EXPECT_EQ(city.Result(), "UNKNOWN");
    EXPECT_EQ(Logged("[RegionHelper]  GetCity request timeout!"), 1);
    web.Release();
    // The answer that comes after the time-out still fills the cache for the next question.
    EXPECT_TRUE(RunUntil([] { return LocalPrefs::GetString("CityCache") == "İzmir"; }));
}

} // namespace kestrova

namespace kestrova {

TEST_F(HttpTest, APictureHeadOrFramingWithoutEndIsGivenUpAndItsConnectionClosed)
{
    // Before, each was read on without end, and went on being read after its answer was given up for its pace. What
    // the head and the framing bring counts as the body does: eight-byte chunks are cut at 5 of their 8 MiB.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // What is sent once, what is then repeated, and the failure logged. An eight-byte chunk takes
    // 13 bytes on the wire, so 8388608 received bytes hold about 5.2 million of content. A
    // one-byte chunk takes 6, of which 5 are framing, so the framing's own limit is met first.
    const std::tuple<const char*, QByteArray, QByteArray, QString> cases[] = {
        {"a status line", "HTTP/1.1 200 ", "x", "one of its lines goes on"},
        {"a header line", "HTTP/1.1 200 OK\r\nX-Filler: ", "x", "one of its lines goes on"},
        {"header lines", "HTTP/1.1 200 OK\r\n", "X-Filler: x\r\n", "head was cut off at 65536 bytes"},
        {"100 Continue", "", "HTTP/1.1 100 Continue\r\n\r\n", "head was cut off at 65536 bytes"},
        {"a chunk-size line", chunked + "1", "0", "framing of its chunks"},
        {"a chunk extension", chunked + "1;", "x", "framing of its chunks"},
        {"trailer lines", chunked + "0\r\n", "X: \r\n", "framing of its chunks"},
        {"one-byte chunks", chunked, "1\r\nx\r\n", "framing of its chunks"},
        {"eight-byte chunks", chunked, "8\r\nxxxxxxxx\r\n", "cut off at 8388608 bytes"},
    };
    web.isEndless = true;
    // An end well past the limit checked below, so that a client reading on would exceed that
    // limit without being fed for ever.
    web.endlessUpTo = 8 * PictureHttpClient::LargestAnswer;
    for (const auto& [what, head, piece, failure] : cases) {
        SCOPED_TRACE(what);
        web.endlessHead = head;
        web.endlessPiece = piece;
        // The count of closed connections runs on through the cases, so each compares with its
        // value beforehand.
        const int closed = web.closed;
        web.sent = 0;
        // The running request count gives each case a new address, so that no earlier load can
        // answer for it.
        const auto picture = LoadRemotePicture(web.Url(Format("/{0}", web.requests)));
        ASSERT_TRUE(SpinUntil([&] { return picture.IsDone(); }));
        EXPECT_TRUE(picture.Result().isNull());
        EXPECT_TRUE(log.last().contains(failure)) << log.last().toStdString();
        EXPECT_TRUE(SpinUntil([&] { return web.closed > closed; })) << "its connection is closed";
        // What the sockets' buffers took before the close, and no more.
        EXPECT_LT(web.sent, 4 * PictureHttpClient::LargestAnswer);
    }
}

TEST_F(HttpTest, APictureHeadThatTricklesOnIsGivenUpAtItsTimeLimit)
{
    // A hundred header lines a second: past the least progress, and within the head's bytes for long.
    web.isEndless = true;
    // No blank line ends this head. At 13 bytes a line, ten seconds bring 13,000 bytes, far below
    // the 65536 at which a head is cut off, so only the time limit can end it.
    web.endlessHead = "HTTP/1.1 200 OK\r\n";
    web.endlessPiece = "X-Filler: x\r\n";
    web.endlessUpTo = 0;
    const auto picture = LoadRemotePicture(web.Url("/trickling"));
    const PictureFetches& fetches = SpriteCache::Instance()->Fetches();
    for (int second = 1; second <= PictureHttpClient::LongestHead.count(); ++second) {
        web.endlessUpTo = second * 100 * web.endlessPiece.size();
        // The second's bytes must have arrived before the clock moves, or the load could be given
        // up for lack of progress instead.
        ASSERT_TRUE(SpinUntil([&] { return fetches.Received() >= web.endlessHead.size() + web.endlessUpTo; }));
        // Checked before the step, so in the tenth round 9 s have passed and the load must still
        // be running. The step that follows reaches the limit.
        EXPECT_FALSE(picture.IsDone()) << second;
        clock.Advance(1s);
        loop.RunFrame();
    }
    ASSERT_TRUE(SpinUntil([&] { return picture.IsDone(); }));
    EXPECT_TRUE(picture.Result().isNull());
    EXPECT_EQ(Logged("its head did not end within 10 s"), 1);
    EXPECT_TRUE(SpinUntil([&] { return web.closed == 1; }));
}

TEST_F(HttpTest, AChunkedPictureComesInWholeThoughItsConnectionStaysOpen)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray picture = CraftedPictures::Encoded(image, "PNG");
    QByteArray chunks;
    // Seven bytes a chunk and the rest in the last: 16 bytes would go as 7, 7 and 2. Each size
    // line is hexadecimal and carries a quoted extension, which must not end up in the picture.
    for (qsizetype at = 0; at < picture.size(); at += 7)
        chunks += QByteArray::number(std::min<qsizetype>(7, picture.size() - at), 16) + ";name=\"value\"\r\n" +
                  picture.mid(at, 7) + "\r\n";
    web.isEndless = true;
    // Nothing follows the head and the connection stays open, so the picture's end must be told
    // from the zero chunk and the blank line after the trailer.
    web.endlessUpTo = 0;
    web.endlessHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\nX-Sum: 1\r\n\r\n";
    EXPECT_EQ(Await(LoadRemotePicture(web.Url("/chunked"))).width(), 4);
}

TEST_F(HttpTest, AServiceIsAnsweredWhilePictureHostsHoldEveryPictureConnection)
{
    // Heads that come on without end, and stop short of their bound: the pictures' hosts hold every connection and
    // turn that pictures may have, and the services have their own.
    std::vector<std::unique_ptr<WebStub>> hosts;
    std::vector<Task<QImage>> held;
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        WebStub& host = *hosts.emplace_back(std::make_unique<WebStub>(0, QHostAddress(address)));
        host.isEndless = true;
        host.endlessHead = "HTTP/1.1 200 OK\r\n";
        host.endlessPiece = "X-Filler: x\r\n";
        host.endlessUpTo = PictureHttpClient::LargestHead / 2;
        // Each host is asked for as many pictures as may load at once, so together they are asked
        // for twice that and half must wait.
        for (int index = 0; index < PictureFetches::MostAtOnce; ++index)
            held.push_back(LoadRemotePicture(host.Url(Format("/{0}", index))));
    }
    // The service is asked only once the pictures' connections are all taken; earlier, its answer
    // would prove nothing.
    ASSERT_TRUE(SpinUntil([&] { return hosts[0]->requests + hosts[1]->requests == PictureFetches::MostAtOnce; }));
    const auto answer = CalvrethHttpClient::Get(web.Url("/json"));
    ASSERT_TRUE(SpinUntil([&] { return answer.IsDone(); }));
    EXPECT_EQ(answer.Result().statusCode, 200);
    // Had a picture load ended meanwhile, the service might have been answered over the connection
    // it freed.
    EXPECT_TRUE(std::ranges::none_of(held, [](const auto& load) { return load.IsDone(); }));
}

} // namespace kestrova
