#include "foundation/pictures/PictureKey.h"
#include "foundation/storage/CacheService.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace kestrova {
namespace {

using namespace PlayerPrefConstants;

constexpr auto KeptToken = "t0ken-kept-through-kills";

/// The journal's whole lines: a kill may have cut its last one short.
QList<QByteArray> JournalLines(const QString& path)
{
    QList<QByteArray> lines = QFile::exists(path) ? Files::Read(path).split('\n') : QList<QByteArray>();
    if (!lines.isEmpty())
        lines.removeLast();
    return lines;
}

/// The generations whose pictures were fetched in a run that then wrote the picture index, by each index written:
/// exactly those must still be on the disk. A run that was killed before writing it leaves its pictures out of the
/// index, so the next start deletes them as orphans, rightly.
std::vector<std::vector<int>> Indexed(const QList<QByteArray>& journal)
{
    std::vector<std::vector<int>> indexed;
    std::vector<int> fetched;
    for (const QByteArray& line : journal) {
        const QList<QByteArray> words = line.split(' ');
        if (words.front() == "started") {
            fetched.clear();
        } else if (words.front() == "done") {
            fetched.push_back(words.back().toInt());
        } else if (words.front() == "indexed") {
            indexed.push_back(std::exchange(fetched, {}));
        }
    }
    return indexed;
}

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

    Task<QImage> Load(int generation)
    {
        return CalvrethHttpClient::GetSpriteAsync(web.Url(QStringLiteral("/p%1").arg(generation)));
    }

    /// Where the picture of `generation` is kept.
    QString FileOf(int generation)
    {
        return DataFolder::File("Images/") + PictureKey(web.Url(QStringLiteral("/p%1").arg(generation))).Text();
    }

    /// The last generation of which the journal says `step` ("begun" or "done").
    int Last(const QByteArray& step) const
    {
        const QList<QByteArray> lines = JournalLines(JournalPath());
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
    // What this run fetched before a kill is not indexed.
    Note("started", Last("begun") + 1);
    for (int generation = Last("begun") + 1;; ++generation) {
        Note("begun", generation);
        LocalPrefs::Set("generation", generation);
        Await(CacheService::AddToCacheAsync("u", "generation", QString::number(generation)));
        ASSERT_EQ(Await(Load(generation)).width(), 4);
        Note("done", generation);
        // The picture index is written as a run ends (at the first quit, or as its services go), and old pictures
        // are purged as the next begins.
        if (generation % 4 == 0) {
            lifecycle.Quit();
            Start();
            ASSERT_EQ(Logged("index could not be saved"), 0);
            Note("indexed", generation);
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
    // The pictures must come from the disk: the stub fails every download now.
    web.status = 503;
    // Every indexed picture must be on the disk as it was downloaded; reading back all of them would make each check
    // slower than the last, so only those of the newest index are read. Reading waits for the start's purge of
    // orphans, so the files are looked at after it.
    const std::vector<std::vector<int>> indexed = Indexed(JournalLines(JournalPath()));
    std::vector<std::pair<int, Task<QImage>>> loads;
    for (const int generation : indexed.empty() ? std::vector<int>() : indexed.back())
        loads.emplace_back(generation, Load(generation));
    for (auto& [generation, load] : loads)
        EXPECT_EQ(Await(std::move(load)).width(), 4) << generation;
    std::size_t pictures = 0;
    for (const std::vector<int>& written : indexed) {
        for (const int generation : written)
            EXPECT_EQ(QFileInfo(FileOf(generation)).size(), web.body.size()) << generation;
        pictures += written.size();
    }
    std::printf("pictures %zu\n", pictures);
    EXPECT_EQ(Logged("could not be read"), 0);
    EXPECT_EQ(Logged("Failed to load cache"), 0);
    EXPECT_EQ(Logged("Failed to deserialize cache data"), 0);
}

TEST(KillJournal, ExpectsThePicturesOfEachRunThatWroteTheIndex)
{
    const auto journal = [](const char* text) { return QByteArray(text).split(','); };
    using Written = std::vector<std::vector<int>>;
    // A run killed mid-block, one killed before its first index and one killed after writing it.
    EXPECT_EQ(Indexed(journal("started 1,done 1,done 2,done 3,done 4,indexed 4,done 5,done 6,"
                              "started 7,done 7,done 8,indexed 8,done 9")),
              (Written{{1, 2, 3, 4}, {7, 8}}));
    EXPECT_EQ(Indexed(journal("started 1,done 1,done 2,started 3,done 3")), Written{});
    EXPECT_EQ(Indexed(journal("started 1,done 1,indexed 1,started 2")), Written{{1}});
}

} // namespace
} // namespace kestrova
