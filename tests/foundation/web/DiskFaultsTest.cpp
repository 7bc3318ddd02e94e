#include "foundation/pictures/RemotePicture.h"
#include "foundation/storage/CacheService.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QBuffer>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace kestrova {
namespace {

enum class DiskFault
{
    Full,
    ReadOnly,
    FolderInPlace
};

/// Preferences, the cache and pictures, written while the data folder fails, then read after a restart.
struct DiskFaults : WebRig, testing::WithParamInterface<DiskFault>
{
    DiskFaults()
    {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        web.body = buffer.data();
        AddCache();
    }

    void AddCache() { webServices.Add<CacheService>(); }
    void RestartAll()
    {
        Restart();
        AddCache();
    }

    QImage Load(const QString& path) { return Await(LoadRemotePicture(web.Url(path))); }
    static QString Cached(const QString& key) { return CacheService::GetFromCacheAsync<QString>("u", key).Result(); }

    /// Every file that the three keep, and the folders that hold them.
    static QStringList KeptFiles() { return {"mycustomprefs.json", "cache.json", "CacheData"}; }

    static constexpr rlimit Small{16, RLIM_INFINITY};
    static constexpr uid_t Nobody = 65534;

    void Begin(DiskFault fault)
    {
        switch (fault) {
        case DiskFault::Full:
            // Writing beyond a few bytes fails as on a full disk, with the signal that would end the process ignored.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &Small);
            break;
        case DiskFault::ReadOnly:
            for (const QString& folderPath : {DataFolder::File("Images"), DataFolder::File("")})
                QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner);
            // The superuser writes where it likes: it is somebody else meanwhile, for whom the folder is shut.
            if (geteuid() == 0)
                ASSERT_EQ(setresuid(Nobody, Nobody, 0), 0);
            break;
        case DiskFault::FolderInPlace:
            for (const QString& file : KeptFiles()) {
                QFile::rename(DataFolder::File(file), DataFolder::File(file + ".kept"));
                QDir().mkpath(DataFolder::File(file));
            }
            break;
        }
    }

    void End(DiskFault fault)
    {
        switch (fault) {
        case DiskFault::Full: {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, SIG_DFL);
            break;
        }
        case DiskFault::ReadOnly:
            if (getuid() == Nobody)
                ASSERT_EQ(setresuid(0, 0, 0), 0);
            for (const QString& folderPath : {DataFolder::File(""), DataFolder::File("Images")})
                QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case DiskFault::FolderInPlace:
            for (const QString& file : KeptFiles()) {
                QDir(DataFolder::File(file)).removeRecursively();
                QFile::rename(DataFolder::File(file + ".kept"), DataFolder::File(file));
            }
            break;
        }
    }
};

TEST_P(DiskFaults, WritesThatFailAreLoggedAndNothingSavedIsLost)
{
    const DiskFault fault = GetParam();

    LocalPrefs::Set("Token", "t0ken-of-the-player");
    LocalPrefs::Set("consent", true);
    Await(CacheService::AddToCacheAsync("u", "week", "old"));
    ASSERT_EQ(Load("/a").width(), 4);
    lifecycle.Quit();
    RestartAll();
    Await(LocalPrefs::WhenUnlocked());
    ASSERT_EQ(LocalPrefs::GetString("Token"), "t0ken-of-the-player");
    const int errorsBefore = Logged("Failed to save");

    Begin(fault);
    // Whoever stores a value hears that it lasts only this run.
    EXPECT_FALSE(LocalPrefs::Set("consent", false));
    LocalPrefs::Set("later", 7);
    Await(CacheService::AddToCacheAsync("u", "week", "new"));
    // A picture that cannot be kept is still shown.
    EXPECT_EQ(Load("/b").width(), 4);
    lifecycle.Quit();
    Frames(3);
    End(fault);
    EXPECT_GE(Logged("Failed to save"), errorsBefore + 2) << "the preferences' and the cache's failures are logged";
    // The picture and its index at exit among them, as failures that were handled.
    EXPECT_EQ(Logged("Unhandled error"), 0);

    RestartAll();
    Await(LocalPrefs::WhenUnlocked());
    EXPECT_EQ(LocalPrefs::GetString("Token"), "t0ken-of-the-player");
    EXPECT_TRUE(LocalPrefs::GetBool("consent") || LocalPrefs::GetInt("later") == 7);
    const QString week = Await(CacheService::GetFromCacheAsync<QString>("u", "week"));
    EXPECT_TRUE(week == "old" || week == "new") << week.toStdString();
    web.requests = 0;
    EXPECT_EQ(Load("/a").width(), 4);
    // Pictures are kept by their index. One that could not be read (shut, or a folder in its place) says of none,
    // and they are fetched again.
    if (fault == DiskFault::Full)
        EXPECT_EQ(web.requests, 0) << "the picture kept before the fault is still kept";

    // Once the disk takes writes again, the next change is saved.
    EXPECT_TRUE(LocalPrefs::Set("later", 8));
    RestartAll();
    EXPECT_EQ(LocalPrefs::GetInt("later"), 8);
}

std::string NameOf(const testing::TestParamInfo<DiskFault>& info)
{
    constexpr const char* names[] = {"Full", "ReadOnly", "FolderInPlace"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, DiskFaults, testing::Values(DiskFault::Full, DiskFault::ReadOnly, DiskFault::FolderInPlace),
                         NameOf);

} // namespace
} // namespace kestrova
