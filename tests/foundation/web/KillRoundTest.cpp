#include "foundation/storage/CacheService.h"
#include "foundation/web/WebRig.h"
#include "platform/Files.h"

namespace kestrova {
namespace {

using namespace PlayerPrefConstants;

constexpr auto KeptToken = "t0ken-kept-through-kills";

/// One side of tools/kill-saves, on the folder that it gives: the writer saves a new generation of preferences, cache
/// and pictures, again and again, until it is killed; the checker then starts on what was left.
struct KillRound : SceneRig
{
    KillRound()
        : root(qEnvironmentVariable("KESTROVA_KILL_FOLDER")),
          web(static_cast<quint16>(qEnvironmentVariableIntValue("KESTROVA_KILL_PORT")))
    {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        web.body = buffer.data();
    }

    void SetUp() override
    {
        if (root.isEmpty())
            GTEST_SKIP() << "tools/kill-saves runs this";
        Start();
    }

    void Start()
    {
        storage.Clear();
        AddDesktopPlatform(storage, {.dataFolder = root + "/data"});
        BuildSettings::Instance()->geoIpUrl = web.Url("/json");
        storage.Add<LocalPrefs>();
        storage.Add<CalvrethHttpClient>();
        storage.Add<SpriteCache>();
        storage.Add<CacheService>();
        Await(LocalPrefs::WhenUnlocked());
    }

    QImage Load(int generation)
    {
        return Await(CalvrethHttpClient::GetSpriteAsync(web.Url(QStringLiteral("/p%1").arg(generation))));
    }

    /// The last generation of which the journal says `step` ("begun" or "done"), by its last whole line.
    int Last(const QByteArray& step) const
    {
        QList<QByteArray> lines =
            QFile::exists(JournalPath()) ? Files::Read(JournalPath()).split('\n') : QList<QByteArray>();
        if (!lines.isEmpty())
            lines.removeLast();
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (line->startsWith(step + ' '))
                return line->mid(step.size() + 1).toInt();
        }
        return 0;
    }
    void Note(const QByteArray& step, int generation) const
    {
        QFile journal(JournalPath());
        ASSERT_TRUE(journal.open(QIODevice::Append | QIODevice::Unbuffered));
        journal.write(step + ' ' + QByteArray::number(generation) + '\n');
    }
    QString JournalPath() const { return root + "/journal"; }

    const QString root;
    WebStub web;
    ServiceStack storage;
};

TEST_F(KillRound, DISABLED_Write)
{
    if (!LocalPrefs::TryGet("generation")) {
        LocalPrefs::Set("Token", KeptToken);
        LocalPrefs::Set(PLAYER_PREFS_KVKK, 1);
        LocalPrefs::Set(PLAYER_PREFS_TOS, 1);
        LocalPrefs::Set(PLAYER_PREFS_PERMISSION, true);
    }
    for (int generation = Last("begun") + 1;; ++generation) {
        Note("begun", generation);
        LocalPrefs::Set("generation", generation);
        Await(CacheService::AddToCacheAsync("u", "generation", QString::number(generation)));
        ASSERT_EQ(Load(generation).width(), 4);
        Note("done", generation);
        // The picture index is written as a run ends, and old pictures are purged as the next begins.
        if (generation % 4 == 0) {
            lifecycle.Quit();
            Start();
        }
    }
}

TEST_F(KillRound, DISABLED_Check)
{
    // What was saved whole last, and what may have been saved since.
    const int done = Last("done");
    const int begun = Last("begun");
    std::printf("generation %d\n", begun);
    if (begun == 0)
        return;
    EXPECT_EQ(LocalPrefs::GetString("Token"), KeptToken);
    EXPECT_EQ(LocalPrefs::GetInt(PLAYER_PREFS_KVKK), 1);
    EXPECT_EQ(LocalPrefs::GetInt(PLAYER_PREFS_TOS), 1);
    EXPECT_TRUE(LocalPrefs::GetBool(PLAYER_PREFS_PERMISSION));
    // A generation that was begun may have been saved whole before the kill, though the next had begun already.
    const auto oldOrNew = [&](int generation) { return generation >= done && generation <= begun; };
    EXPECT_PRED1(oldOrNew, LocalPrefs::GetInt("generation"));
    const QString cached = Await(CacheService::GetFromCacheAsync<QString>("u", "generation"));
    EXPECT_PRED1(oldOrNew, cached.toInt());
    // The pictures must come from the disk: the stub fails every download now. Those of a run whose end wrote the
    // index are kept; a run cut short by the kill may have noted its own in memory only.
    web.status = 503;
    const int indexed = done > 0 ? (done - 1) / 4 * 4 : 0;
    for (int generation = std::max(1, indexed - 3); generation <= indexed; ++generation)
        EXPECT_EQ(Load(generation).width(), 4) << generation;
    EXPECT_EQ(Logged("could not be read"), 0);
    EXPECT_EQ(Logged("Failed to load cache"), 0);
    EXPECT_EQ(Logged("Failed to deserialize cache data"), 0);
}

} // namespace
} // namespace kestrova
