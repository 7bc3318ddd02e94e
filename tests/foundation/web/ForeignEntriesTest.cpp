#include "foundation/pictures/PictureKey.h"
#include "foundation/web/WebRig.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace kestrova {
namespace {

/// What another program, a restored backup or a sync tool may leave in the data folder in place of the picture store's
/// folder, index or files.
struct ForeignEntries : WebRig
{
    ForeignEntries() { web.body = Picture(4); }

    static QByteArray Picture(int width)
    {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    QImage Load(const QString& path) { return Await(LoadRemotePicture(web.Url(path))); }
    QString NameOf(const QString& path) const { return PictureKey(web.Url(path)).Text(); }
    /// A file of the data folder, which outlasts the services.
    QString Data(const QString& name) const { return folder.filePath("data/" + name); }
    QString Images() const { return Data("Images"); }

    /// Each entry of a folder outside the data folder, with its content and its time, to show that none changed.
    static QStringList Listed(const QString& path)
    {
        QStringList entries;
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            entries.append(Format("{0} {1} {2}", entry.fileName(), Files::Read(entry.filePath()).toHex(),
                                  entry.lastModified().toMSecsSinceEpoch()));
        return entries;
    }

    /// Runs the start and a few pictures through, then quits and waits for the store's last deletions.
    void RunPictures(const QStringList& paths)
    {
        Restart();
        for (const QString& path : paths)
            EXPECT_EQ(Load(path).width(), 4) << path.toStdString();
        lifecycle.Quit();
        Frames(3);
        // The store writes its index when it goes, too: it goes before anything is changed under it.
        webServices.Clear();
    }

    QTemporaryDir outside;
};

TEST_F(ForeignEntries, AFolderOfPicturesThatIsNoFolderOfTheStoreIsRefusedAndNothingOfItsTargetTouched)
{
    // Ten files that the store would take for its orphans, and one that it would take for a picture it keeps.
    RunPictures({"/kept"});
    const QByteArray index = Files::Read(Data("CacheData"));
    const QString elsewhere = outside.filePath("elsewhere");
    ASSERT_TRUE(QDir().rename(Images(), elsewhere));
    for (int number = 0; number < 10; ++number)
        Files::Replace(Format("{0}/{1}", elsewhere, NameOf(Format("/orphan/{0}", number))), Picture(6));
    const QStringList before = Listed(elsewhere);

    const std::pair<const char*, std::function<void()>> forms[] = {
        {"a link to a folder elsewhere", [&] { QFile::link(elsewhere, Images()); }},
        {"a link that leads nowhere", [&] { QFile::link(outside.filePath("nowhere"), Images()); }},
        {"a link to a link",
         [&] {
             QFile::link(elsewhere, outside.filePath("hop"));
             QFile::link(outside.filePath("hop"), Images());
         }},
        {"a file", [&] { Files::Replace(Images(), "not a folder"); }},
    };
    for (const auto& [form, make] : forms) {
        SCOPED_TRACE(form);
        QFile::remove(Images());
        make();
        const QFileInfo made(Images());
        web.requests = 0;
        RunPictures({"/kept", "/new/1", "/new/2"});
        EXPECT_EQ(web.requests, 3) << "nothing is read from where it leads";
        EXPECT_EQ(Listed(elsewhere), before) << "nothing there is deleted, written or touched";
        EXPECT_FALSE(QFile::exists(outside.filePath("nowhere")));
        EXPECT_EQ(QFileInfo(Images()).isSymLink(), made.isSymLink()) << "the entry stays as it was";
        EXPECT_EQ(Files::Read(Data("CacheData")), index) << "the index is left for a folder of its own";
    }
    EXPECT_EQ(Logged("The pictures' folder is refused"), std::size(forms));
    EXPECT_EQ(Logged("Orphaned File Deleted"), 0);

    // Once the folder is a folder again, the store keeps its pictures there.
    QFile::remove(Images());
    RunPictures({"/kept"});
    web.requests = 0;
    RunPictures({"/kept"});
    EXPECT_EQ(web.requests, 0);
}

TEST_F(ForeignEntries, TheIndexIsReadOnlyFromARegularFileWithinItsBoundAndNeverWrittenThrough)
{
    RunPictures({"/kept"});
    const QByteArray index = Files::Read(Data("CacheData"));
    const QString copy = outside.filePath("CacheData");
    Files::Replace(copy, index);
    const QString sparse = outside.filePath("sparse");
    QFile(sparse).open(QIODevice::WriteOnly);
    QFile(sparse).resize(qint64(8) << 30);

    const std::pair<const char*, std::function<void(const QString&)>> forms[] = {
        // Opened as a file is opened, a pipe waits for a writer, and the start with it, for ever.
        {"a pipe", [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"a link to an endless device", [](const QString& path) { QFile::link("/dev/zero", path); }},
        {"a link to an index elsewhere", [&](const QString& path) { QFile::link(copy, path); }},
        {"a link to a sparse file of 8 GiB", [&](const QString& path) { QFile::link(sparse, path); }},
    };
    for (const auto& [form, make] : forms) {
        SCOPED_TRACE(form);
        QFile::remove(Data("CacheData"));
        make(Data("CacheData"));
        web.requests = 0;
        RunPictures({"/kept", "/new"});
        EXPECT_EQ(web.requests, 2) << "refused, the index names nothing";
        EXPECT_FALSE(QFileInfo(Data("CacheData")).isSymLink()) << "its own index replaces the entry";
        EXPECT_EQ(Files::Read(copy), index) << "nothing is written where a link leads";
        EXPECT_EQ(QFileInfo(sparse).size(), qint64(8) << 30);
        EXPECT_TRUE(QFileInfo(Data("CacheData")).isFile());
    }
    EXPECT_EQ(Logged("Failed to deserialize cache data"), std::size(forms));
}

TEST_F(ForeignEntries, APictureFileIsReadOnlyAsARegularFileOfTheFolder)
{
    // A file that the start found in order is replaced meanwhile, so that only the read meets it.
    const QString outsidePicture = outside.filePath("picture");
    Files::Replace(outsidePicture, Picture(7));
    if (QFile picture(outsidePicture); picture.open(QIODevice::ReadOnly))
        picture.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000), QFile::FileModificationTime);
    const std::pair<const char*, std::function<void(const QString&)>> forms[] = {
        {"a link to a picture elsewhere", [&](const QString& path) { QFile::link(outsidePicture, path); }},
        {"a pipe", [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"a link to an endless device", [](const QString& path) { QFile::link("/dev/zero", path); }},
        {"a folder", [](const QString& path) { QDir().mkpath(path + "/inside"); }},
    };
    int loaded = 0;
    for (const auto& [form, make] : forms) {
        SCOPED_TRACE(form);
        const QString address = Format("/kept/{0}", ++loaded);
        RunPictures({address});
        Restart();
        EXPECT_EQ(Load("/other").width(), 4) << "the start is over";
        const QString file = Images() + '/' + NameOf(address);
        QFile::remove(file);
        make(file);
        web.requests = 0;
        EXPECT_EQ(Load(address).width(), 4) << "not the picture that a link leads to";
        EXPECT_EQ(web.requests, 1);
        lifecycle.Quit();
        Frames(3);
        webServices.Clear();
        EXPECT_EQ(Files::Read(outsidePicture), Picture(7));
        EXPECT_EQ(QFileInfo(outsidePicture).lastModified().toSecsSinceEpoch(), 1'000'000'000)
            << "nor is it marked used";
    }
}

} // namespace
} // namespace kestrova
