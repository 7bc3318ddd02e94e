/*
 * Publishes events and compares what reaches the outlets: three services are read from their
 * journals and the collector from its web requests. The tests cover the form of the parameters for
 * each outlet, missing and faulty parameters, and failures that must stay within one outlet. The
 * last test calls the collector's outlet directly, without the publisher.
 */
#include "analytics/EventPublisher.h"

#include "AnalyticsRig.h"
#include "analytics/outlets/HardalObserver.h"
#include "platform/analytics/InstallAttribution.h"

namespace kestrova {
namespace {

class EventPublisherTest : public AnalyticsRig
{
public:
    /// The first document that the collector receives.
    Json Collected()
    {
        // The post arrives some time after the call that caused it, so this waits for it before
        // reading.
        Expect([this] { return !server.WebRequests("/push/hardal").empty(); }, "a post to the collector");
        return Json::parse(server.WebRequests("/push/hardal").at(0).body.toStdString());
    }
};

TEST_F(EventPublisherTest, EachServiceGetsTheEventOnceInItsOwnForm)
{
    QObject screen;
    screen.setObjectName("Home");
    Context().CurrentScreen.Provide(&screen, [&] { return &screen; });
    // The engagement service keeps the types of the values, while the others get text: 7.5 becomes
    // 7,5 with the Turkish decimal comma, and true becomes True.
    EventPublisher::NotifyObservers("saved", {{"week", 3}, {"price", 7.5f}, {"legend", true}, {"club", "Çınar"}});

    const std::string texts = R"({"week":"3","price":"7,5","legend":"True","club":"Çınar"})";
    EXPECT_EQ(Journal("engagement").at(0)["parameters"].dump(),
              R"({"week":3,"price":7.5,"legend":true,"club":"Çınar"})");
    for (const char* service : {"attribution", "app-analytics"}) {
        ASSERT_EQ(Journal(service).size(), 1u);
        EXPECT_EQ(Journal(service)[0]["parameters"].dump(), texts);
    }
    Json document = Collected();
    EXPECT_EQ(document["type"], "event");
    EXPECT_EQ(document["payload"]["data"].dump(), texts);
    // The address is made from the screen's object name and its class.
    EXPECT_EQ(document["payload"]["url"], "Home (QObject)");
    EXPECT_EQ(document["payload"]["language"], "Turkish");
    EXPECT_TRUE(document["payload"]["timestamp"].is_string());
}

TEST_F(EventPublisherTest, AnEmptyListIsNotTheSameAsNone)
{
    EventPublisher::NotifyObservers("bare");
    EventPublisher::NotifyObservers("empty", {});
    EXPECT_EQ(Journal("app-analytics").at(0)["parameters"].dump(), "null");
    EXPECT_EQ(Journal("app-analytics").at(1)["parameters"].dump(), "{}");
    // The collector does not keep the distinction: an event without a list also arrives with an
    // empty object.
    EXPECT_EQ(Collected()["payload"]["data"].dump(), "{}");
}

TEST_F(EventPublisherTest, FaultyParametersFailOnlyTheOutletsThatCannotTakeThem)
{
    EventPublisher::NotifyObservers("twice", {{"key", 1}, {"key", 2}});
    EventPublisher::NotifyObservers("absent", {{"key", OptionalText()}});
    // A repeated key fails in all four outlets. A value that is absent fails in three, and the
    // engagement service accepts it, which accounts for its single entry below.
    EXPECT_EQ(Logged("!!!ERROR!!!twice_"), 4);
    EXPECT_EQ(Logged("!!!ERROR!!!absent_"), 3);
    EXPECT_EQ(Journal("engagement").size(), 1u);
    EXPECT_TRUE(Journal("attribution").empty());
}

TEST_F(EventPublisherTest, AFailingServiceDoesNotStopTheOthers)
{
    struct Unavailable : InstallAttribution
    {
        void SendEvent(const QString&, const std::optional<TextTable>&) override { throw Error("unavailable"); }
        void SetUninstallToken(const QString&) override {}
        QString InstallId() const override { return {}; }
        std::optional<TextTable> ConversionData() const override { return {}; }
    } unavailable;
    // The collector now fails along with the attribution service, so two outlets are down for the
    // same event.
    server.FailWeb("/push");

    EventPublisher::NotifyObservers("open");
    EXPECT_EQ(Logged("!!!ERROR!!!open_AF"), 1);
    EXPECT_EQ(Logged("!!!open_FB"), 1);
    // The attribution service throws during the call, but the collector's failure comes back with
    // the web answer, so it has to be waited for.
    EXPECT_TRUE(RunUntil([&] { return Logged("!!!ERROR!!!open_Hardal: ") == 1; }));
}

TEST_F(EventPublisherTest, TheIdentificationKeepsTheCallersNameAsItsTitle)
{
    Connect();
    // The last argument turns the event into an identification. The name sent is then always
    // identify, and the caller's name, empty here, moves to the title.
    Await(HardalObserver::SendEventAsync("", {{"username", "Ada"}}, true));
    Json document = Collected();
    EXPECT_EQ(document["type"], "identify");
    EXPECT_EQ(document["payload"]["name"], "identify");
    EXPECT_EQ(document["payload"]["title"], "");
    EXPECT_EQ(document["payload"]["url"], "");
    // An identification carries its time as a whole number, where an event carries text.
    EXPECT_TRUE(document["payload"]["timestamp"].is_number_integer());
}

} // namespace
} // namespace kestrova
