#include "foundation/http/RegionHelper.h"
#include "foundation/web/WebRig.h"

#include <QJsonObject>

namespace kestrova {

struct HttpTest : WebRig
{
    HttpTest() { web.body = R"({"ip": "203.0.113.7", "country": "TR", "city": "İzmir"})"; }
};

TEST_F(HttpTest, JsonIsPostedAndParsedAndAnythingElseFails)
{
    web.isHolding = true;
    const auto posted = CalvrethHttpClient::PostAsync(web.Url("/post"), R"({"ad":"Işık"})");
    ASSERT_TRUE(SpinUntil([&] { return web.received.endsWith(R"({"ad":"Işık"})"); }));
    EXPECT_TRUE(web.received.contains("application/json"));
    web.Release();
    EXPECT_EQ(Await(posted).object().value("country").toString(), "TR");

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
    for (const QByteArray& inflated : {web.body, QByteArray(CalvrethHttpClient::LargestAnswer * 30, ' ')}) {
        web.body = qCompress(inflated).mid(4);
        EXPECT_THROW(Await(CalvrethHttpClient::GetByteArrayFromUrlAsync(web.Url("/geo/json"))), HttpClientException);
        EXPECT_THROW(Await(CalvrethHttpClient::PostAsync(web.Url("/push"), "{}")), HttpClientException);
    }
    EXPECT_EQ(Logged("which was not asked for"), 2);
    EXPECT_EQ(web.received.count("Accept-Encoding: identity\r\n"), 4) << web.received.data();
    EXPECT_EQ(Await(RegionHelper::GetRegion()), "UNKNOWN");

    web.headers.clear();
    web.isEndless = true;
    EXPECT_THROW(Await(CalvrethHttpClient::GetByteArrayFromUrlAsync(web.Url("/remote-config"))), HttpClientException);
    EXPECT_EQ(Logged("The answer was cut off at 8388608 bytes"), 1);
}

TEST_F(HttpTest, OneLookupAnswersEveryRegionQuestionUntilAnUpdateIsAskedFor)
{
    EXPECT_EQ(Await(RegionHelper::GetRegion()), "TR");
    Restart();
    EXPECT_EQ(RegionHelper::GetPublicIp().Result(), "203.0.113.7");
    EXPECT_EQ(web.requests, 1);

    web.body = R"({"country": "DE"})";
    EXPECT_EQ(Await(RegionHelper::GetRegionAndUpdate()), "DE");
    EXPECT_EQ(RegionHelper::GetCity().Result(), "İzmir");
}

TEST_F(HttpTest, AFailingRegionServiceGivesThePlaceholder)
{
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
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 2; }));

    for (int frame = 0; frame < 51; ++frame) {
        EXPECT_TRUE(frame > 49 || !city.IsDone());
        clock.Advance(100ms);
        loop.RunFrame();
    }
    EXPECT_EQ(city.Result(), "UNKNOWN");
    EXPECT_EQ(Logged("[RegionHelper]  GetCity request timeout!"), 1);
    web.Release();
    EXPECT_TRUE(RunUntil([] { return LocalPrefs::GetString("CityCache") == "İzmir"; }));
}

} // namespace kestrova
