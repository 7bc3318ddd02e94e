/*
 * Checks the desktop platform's services through their public calls, against a data folder below
 * the fixture's own folder. The fixture registers the services before a test's body runs; a test
 * that needs a double adds it to the same services and then calls the code as usual. Failures that
 * the platform swallows are seen through return values and the count of logged warnings.
 */
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/MemoryMonitor.h"
#include "platform/PlatformServices.h"
#include "platform/desktop/analytics/AnalyticsJournal.h"

#include "support/base/CoreRig.h"
#include "support/platform/FakePlatform.h"
#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace kestrova {

struct PlatformTest : CoreRig
{
    PlatformTest() { AddDesktopPlatform(services, {.dataFolder = folder.filePath("data")}); }
};

TEST_F(PlatformTest, ReleaseSettingsAreCompleteAndNameNoDevelopmentServer)
{
    const QByteArray json = Files::Read(KESTROVA_SOURCE_DIR "/settings/release.json");
    const BuildSettings release = BuildSettings::FromJson(json);
    EXPECT_EQ(release.serverType, ServerType::Production);
    EXPECT_EQ(release.version, BuildSettings::Instance()->version);
    EXPECT_FALSE(json.contains("127.0.0.1") || json.contains("http:"));
    // Only the key is renamed, in a copy, so the value is still there under a name that nobody
    // asks for. The error has to name the missing setting.
    EXPECT_THAT([&] { BuildSettings::FromJson(QByteArray(json).replace("geoIpUrl", "geo")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("geoIpUrl")));
}

TEST_F(PlatformTest, PointingAtAnotherServerMovesTheWebServicesToo)
{
    BuildSettings settings = BuildSettings::Embedded();
    // The second call must replace addresses that the first has already changed, not just those of
    // the embedded settings. The first port goes to the game server's address, the second to the
    // web services.
    settings.PointAt("localhost", 1, 2);
    settings.PointAt("10.0.0.5", 7000, 7001);
    EXPECT_EQ(settings.customServerUrl, "10.0.0.5:7000");
    EXPECT_EQ(settings.geoIpUrl, "http://10.0.0.5:7001/geo/json");
    EXPECT_EQ(settings.exchangeRateUrl, "http://10.0.0.5:7001/rates/v4/latest/{0}");
}

TEST_F(PlatformTest, NoLocalFileIsEverOpened)
{
    const auto& opener = services.Add<FakeUrlOpener>();
    for (const char* address : {"file:///etc/passwd", " FILE:/bin/sh", "/etc/passwd", "notes.txt", ""})
        EXPECT_FALSE(UrlOpener::Instance()->Open(address)) << address;
    EXPECT_TRUE(UrlOpener::Instance()->Open(" https://kestrova.example/a "));
    EXPECT_TRUE(UrlOpener::Instance()->Open("mailto:destek@kestrova.example"));
    // The blanks around the address are gone, and the exact list also shows that none of the
    // refused addresses reached the opener.
    EXPECT_THAT(opener.opened, testing::ElementsAre("https://kestrova.example/a", "mailto:destek@kestrova.example"));
}

TEST_F(PlatformTest, TheKeyIsMadeOnceAndOnlyItsOwnerMayReadIt)
{
    const QByteArrayList keys = KeyStore::Instance()->Keys().Result();
    // On an empty list, value(0) gives an empty array, so this fails cleanly instead of reading
    // past the end.
    ASSERT_EQ(keys.value(0).size(), KeyStore::KeySize);
    // Compared inside EXPECT_TRUE, so a failure prints the expression and not the bytes of the
    // keys.
    EXPECT_TRUE(KeyStore::Instance()->Keys().Result() == keys);
    for (const QString& path : {DataFolder::Path(), DataFolder::File("preferences.key")})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(PlatformTest, TheDesktopReportsItself)
{
    const DeviceFacts facts = Device::Instance()->Facts();
    EXPECT_GT(facts.memoryMegabytes, 0);
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_FALSE(facts.model.isEmpty() || facts.uniqueIdentifier.isEmpty());
}

TEST_F(PlatformTest, AnAnalyticsCallThatCannotBeJournaledIsLostWithAWarning)
{
    // A folder in the journal's place fails every write, as a full disk does.
    ASSERT_TRUE(QDir().mkpath(DataFolder::File("analytics.jsonl")));
    EXPECT_NO_THROW(AnalyticsJournal::Append("push", "event", {{"name", "open"}}));
    EXPECT_EQ(Logged("Cannot write"), 1);
}

TEST_F(PlatformTest, NothingIsWrittenThroughALinkOrIntoAPipeInTheDataFolder)
{
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("outside");
    Files::Replace(outside, "not the journal");

    // The folder for a moment's files is taken back from a link in its place.
    QFile::link(elsewhere.path(), DataFolder::File("temporary"));
    const QString temporary = DataFolder::TemporaryCache();
    EXPECT_FALSE(QFileInfo(temporary).isSymLink());
    EXPECT_TRUE(QFileInfo(temporary).isDir());
    // The link must go without what it points at being emptied.
    EXPECT_TRUE(QFileInfo::exists(outside));

    // A pipe that nobody reads would hold a write for ever.
    for (const bool isPipe : {false, true}) {
        // Removes the link of the first pass, not its target; mkfifo would fail on a name still
        // taken.
        QFile::remove(DataFolder::File("analytics.jsonl"));
        if (isPipe)
            mkfifo(QFile::encodeName(DataFolder::File("analytics.jsonl")).constData(), 0600);
        else
            QFile::link(outside, DataFolder::File("analytics.jsonl"));
        EXPECT_FALSE(AnalyticsJournal::Append("push", "event", {{"name", "open"}}));
    }
    EXPECT_EQ(Logged("Cannot write"), 2);
    EXPECT_EQ(Files::Read(outside), "not the journal");
}

TEST_F(PlatformTest, LowMemoryIsAnnouncedOnceForEachShortage)
{
    struct Monitor : MemoryMonitor
    {
        bool IsMemoryLow() const override { return isLow; }
        bool isLow = false;
    };
    services.Clear();
    auto& monitor = services.Add<Monitor>();
    int notices = 0;
    lifecycle.LowMemory.Subscribe(&owner, [&] { ++notices; });
    // The count of notices after each reading is 0, 1, 1, 1, 2: a shortage that lasts adds none,
    // and its end allows the next. Each step must be long enough for the monitor to take a
    // reading.
    for (const bool isLow : {false, true, true, false, true}) {
        monitor.isLow = isLow;
        Step(16s);
    }
    EXPECT_EQ(notices, 2);
}

} // namespace kestrova
