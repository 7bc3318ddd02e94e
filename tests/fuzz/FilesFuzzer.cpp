// Lays arbitrary bytes into the data folder as one of the files that the client reads back (the preferences, the
// earlier preferences, the key, the cache or the pictures' index), starts the services that read it, writes through
// them and starts again. Whatever the file held, nothing crashes, and what was written after it is read back. The
// first byte picks the file; one past the last makes them a picture that a download left on disk, which must read
// back bounded and without its text. Past that, each file again as a link to a file elsewhere that holds the bytes,
// and then the pictures' folder as a link to a folder elsewhere that holds them as a picture: what a link leads to is
// never read, written or deleted.

#include "FuzzRig.h"
#include "foundation/pictures/PictureStore.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/storage/CacheService.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

using namespace kestrova;

namespace {

constexpr std::array Names{"mycustomprefs.json", "prefs.ini", "preferences.key", "cache.json", "CacheData"};
constexpr std::uint8_t KeptPicture = Names.size();
constexpr std::uint8_t FirstLinked = KeptPicture + 1;
constexpr std::uint8_t LinkedFolder = FirstLinked + Names.size();

void Start(FuzzRig& rig)
{
    rig.StartPlatform();
    rig.services.Add<LocalPrefs>();
    rig.services.Add<CacheService>();
    rig.Await(LocalPrefs::WhenUnlocked());
}

QByteArray SmallPicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

void TryFile(const char* name, const QByteArray& content, bool isLinked)
{
    FuzzRig rig;
    QDir(rig.folder.path()).mkpath("Images");
    const QTemporaryDir elsewhere;
    if (isLinked) {
        Files::Replace(elsewhere.filePath(name), content);
        QFile::link(elsewhere.filePath(name), rig.folder.filePath(name));
    } else {
        Files::Replace(rig.folder.filePath(name), content);
    }
    // A picture that the index may or may not name.
    Files::Replace(rig.folder.filePath("Images/stray"), content.left(64));

    Start(rig);
    (void)LocalPrefs::GetString("Token");
    (void)LocalPrefs::GetInt("count");
    LocalPrefs::Set("written", QStringLiteral("after"));
    rig.Await(CacheService::AddToCacheAsync("u", "k", qint64{7}));
    const PictureKey key("https://pictures.example/crest.png?v=2");
    {
        PictureStore store;
        rig.Await(store.Write(key, SmallPicture(), Days(30)));
    }

    Start(rig);
    Insist(LocalPrefs::GetString("written") == "after");
    Insist(rig.Await(CacheService::GetFromCacheAsync<qint64>("u", "k")) == 7);
    PictureStore store;
    const std::optional<QByteArray> kept = rig.Await(store.Read(key, picture_limits::LargestFile)).bytes;
    Insist(kept && !DecodePicture(*kept).isNull());
    Insist(!isLinked || Files::Read(elsewhere.filePath(name)) == content);
}

void TryLinkedFolder(const QByteArray& content)
{
    FuzzRig rig;
    const QTemporaryDir elsewhere;
    const PictureKey key("https://pictures.example/crest.png");
    Files::Replace(elsewhere.filePath(key.Text()), content);
    Files::Replace(elsewhere.filePath(PictureKey("https://pictures.example/other.png").Text()), content);
    QFile::link(elsewhere.path(), rig.folder.filePath("Images"));
    const auto listed = [&] { return QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const QStringList before = listed();
    Start(rig);
    {
        PictureStore store;
        Insist(!rig.Await(store.Read(key, picture_limits::LargestFile)).bytes);
        rig.Await(store.Write(key, SmallPicture(), Days(30)));
    }
    Insist(listed() == before && Files::Read(elsewhere.filePath(key.Text())) == content);
}

void TryPicture(const QByteArray& content)
{
    FuzzRig rig;
    const PictureKey key("https://pictures.example/crest.png");
    Start(rig);
    {
        PictureStore store;
        rig.Await(store.Write(key, content, Days(30)));
    }

    Start(rig);
    PictureStore store;
    // The client decodes what the store gives in a worker, with the same decoder.
    const std::optional<QByteArray> kept = rig.Await(store.Read(key, picture_limits::LargestFile)).bytes;
    const QImage picture = kept ? DecodePicture(*kept) : QImage();
    const int longer = std::max(picture.width(), picture.height());
    Insist(picture.isNull() || (longer <= picture_limits::LongestSide && picture.textKeys().isEmpty()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartApplicationOnce();
    if (size == 0 || data[0] > LinkedFolder)
        return 0;
    const QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] == KeptPicture)
        TryPicture(content);
    else if (data[0] == LinkedFolder)
        TryLinkedFolder(content);
    else if (data[0] > KeptPicture)
        TryFile(Names[data[0] - FirstLinked], content, true);
    else
        TryFile(Names[data[0]], content, false);
    return 0;
}
