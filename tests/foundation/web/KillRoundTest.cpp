#include "foundation/pictures/PictureKey.h"
#include "foundation/pictures/PictureStore.h"
#include "foundation/storage/CacheService.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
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

/// The pictures that the writer fetches in each generation, so that a few rounds fill the store past its caps.
constexpr int PicturesPerGeneration = 16;

/// The generations whose pictures were fetched in a run that then wrote the picture index, by each index written, and
/// that the store still keeps: exactly those must be on the disk. A run that was killed before writing it leaves its
/// pictures out of the index, so the next start deletes them as orphans, rightly. The store keeps `keptGenerations`
/// generations' worth of files and evicts those used longest ago, which a killed run's pictures fill too; a check
/// reads back the newest index's pictures, which makes them its last used, so an index is expected whole while its
/// oldest generation is among the newest kept.
std::vector<std::vector<int>> Indexed(const QList<QByteArray>& journal, int keptGenerations)
{
    std::vector<std::vector<int>> indexed;
    std::vector<int> fetched;
    int newest = 0;
    for (const QByteArray& line : journal) {
        const QList<QByteArray> words = line.split(' ');
        if (words.front() == "started") {
            fetched.clear();
        } else if (words.front() == "begun" || words.front() == "done") {
            newest = std::max(newest, words.back().toInt());
            if (words.front() == "done")
                fetched.push_back(words.back().toInt());
        } else if (words.front() == "indexed") {
            indexed.push_back(std::exchange(fetched, {}));
        }
    }
    std::erase_if(indexed, [&](const std::vector<int>& run) {
        return run.empty() || newest - run.front() + 1 > keptGenerations;
    });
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
        ResumeTheClock();
    }

    /// The store evicts by when each file was used last, which is its file's time: each run's stepped clock goes on
    /// from the newest of them, so that the pictures of a later run are the ones used later, as on a phone.
    void ResumeTheClock()
    {
        QDateTime newest = QDateTime::currentDateTimeUtc();
        for (QDirIterator file(root + "/data", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            newest = std::max(newest, file.nextFileInfo().lastModified().toUTC().addSecs(1));
        clock.Advance(Seconds(clock.UtcNow().msecsTo(newest) / 1000.0));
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
        storage.Add<PictureHttpClient>();
        storage.Add<SpriteCache>();
        storage.Add<CacheService>();
        Await(LocalPrefs::WhenUnlocked());
    }

    QString UrlOf(int generation, int picture) const
    {
        return web.Url(QStringLiteral("/p%1-%2").arg(generation).arg(picture));
    }

    /// The pictures of `generation`, all at once.
    std::vector<Task<QImage>> Load(int generation) const
    {
        std::vector<Task<QImage>> loads;
        for (int picture = 0; picture < PicturesPerGeneration; ++picture)
            loads.push_back(LoadRemotePicture(UrlOf(generation, picture)));
        return loads;
    }

    /// Where the picture of `generation` is kept.
    QString FileOf(int generation, int picture) const
    {
        return DataFolder::File("Images/") + PictureKey(UrlOf(generation, picture)).Text();
    }

    /// The generations' worth of pictures that the store keeps within its caps.
    int KeptGenerations() const
    {
        const qint64 blocks = (web.body.size() + PictureStore::DiskBlock - 1) / PictureStore::DiskBlock;
        const qint64 files =
            std::min<qint64>(PictureStore::MostFiles, PictureStore::LargestStore / (blocks * PictureStore::DiskBlock));
        return int(files / PicturesPerGeneration);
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
        for (Task<QImage>& load : Load(generation))
            ASSERT_EQ(Await(std::move(load)).width(), 4);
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
    // Every indexed picture that the store keeps must be on the disk as it was downloaded; reading back all of them
    // would make each check slower than the last, so only those of the newest index are read. Reading waits for the
    // start's purge of orphans, so the files are looked at after it.
    const std::vector<std::vector<int>> indexed = Indexed(JournalLines(JournalPath()), KeptGenerations());
    std::vector<std::pair<int, Task<QImage>>> loads;
    for (const int generation : indexed.empty() ? std::vector<int>() : indexed.back()) {
        for (Task<QImage>& load : Load(generation))
            loads.emplace_back(generation, std::move(load));
    }
    for (auto& [generation, load] : loads)
        EXPECT_EQ(Await(std::move(load)).width(), 4) << generation;
    std::size_t pictures = 0;
    for (const std::vector<int>& written : indexed) {
        for (const int generation : written) {
            for (int picture = 0; picture < PicturesPerGeneration; ++picture)
                EXPECT_EQ(QFileInfo(FileOf(generation, picture)).size(), web.body.size()) << generation;
        }
        pictures += written.size() * PicturesPerGeneration;
    }
    const std::size_t stored = QDir(DataFolder::File("Images")).entryList(QDir::Files).size();
    std::printf("pictures %zu stored %zu\n", pictures, stored);
    EXPECT_EQ(Logged("could not be read"), 0);
    EXPECT_EQ(Logged("Failed to load cache"), 0);
    EXPECT_EQ(Logged("Failed to deserialize cache data"), 0);
}

TEST(KillJournal, ExpectsThePicturesOfEachRunThatWroteTheIndexAndThatTheStoreKeeps)
{
    const auto journal = [](const char* text) { return QByteArray(text).split(','); };
    using Written = std::vector<std::vector<int>>;
    constexpr int all = 1000;
    // A run killed mid-block, one killed before its first index and one killed after writing it.
    EXPECT_EQ(Indexed(journal("started 1,done 1,done 2,done 3,done 4,indexed 4,done 5,done 6,"
                              "started 7,done 7,done 8,indexed 8,done 9"),
                      all),
              (Written{{1, 2, 3, 4}, {7, 8}}));
    EXPECT_EQ(Indexed(journal("started 1,done 1,done 2,started 3,done 3"), all), Written{});
    EXPECT_EQ(Indexed(journal("started 1,done 1,indexed 1,started 2"), all), Written{{1}});
    // Past the caps the oldest leave, also for the pictures of a killed run and of one begun before a kill; an index
    // of which only some generations are among the newest kept is not expected.
    const char* const evicting = "started 1,done 1,done 2,indexed 2,done 3,done 4,indexed 4,"
                                 "started 5,begun 5,done 5,begun 6,started 6,begun 6,done 6,done 7,indexed 7,begun 8";
    EXPECT_EQ(Indexed(journal(evicting), 4), (Written{{6, 7}}));
    EXPECT_EQ(Indexed(journal(evicting), 6), (Written{{3, 4}, {6, 7}}));
}

} // namespace
} // namespace kestrova
