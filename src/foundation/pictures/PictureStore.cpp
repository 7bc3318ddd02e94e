#include "foundation/pictures/PictureStore.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/pictures/PictureDecoder.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "protocol/codec/Reader.h"
#include "protocol/codec/Writer.h"

#include <QDir>

namespace kestrova {

namespace {

/// What the start-up pass leaves. It runs on another thread, so it hands its log lines back.
struct Purge
{
    PictureStore::Index index;
    QStringList deletions;
    QStringList errors;
};

DateTime DeviceNow()
{
    return DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow());
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
}

/// The index is one MessagePack map of path to timestamp.
PictureStore::Index ReadIndex(const QString& path)
{
    const QByteArray bytes = QFile::exists(path) ? Files::Read(path) : QByteArray();
    PictureStore::Index index;
    try {
        wire::Reader reader(bytes);
        for (auto left = bytes.isEmpty() ? 0 : reader.ReadMapHeader(); left > 0; --left) {
            const QString file = reader.ReadText();
            index[file] = reader.ReadDateTime();
        }
    } catch (const wire::ReadFailure& failure) {
        throw Error("{0}", failure.reason);
    }
    return index;
}

void WriteIndex(const QString& path, const PictureStore::Index& index)
{
    wire::Writer writer;
    writer.WriteMapHeader(index.size());
    for (const auto& [file, expiry] : index) {
        writer.WriteText(file);
        writer.WriteDateTime(expiry);
    }
    try {
        Files::Replace(path, writer.Bytes());
    } catch (const Error& error) {
        throw Error("Failed to save cache data: {0}", error);
    }
}

/// Goes by the folder's files rather than by the index's paths, so that nothing outside the folder is ever deleted.
void DeleteStaleFiles(const QString& folder, DateTime now, Purge& purge)
{
    for (const QString& name : FilesIn(folder)) {
        const QString path = folder + name;
        const auto entry = purge.index.find(path);
        const bool isOrphan = entry == purge.index.end();
        if (!isOrphan && entry->second > now)
            continue;
        if (QFile file(path); file.remove())
            purge.deletions.append((isOrphan ? "Orphaned File Deleted: " : "File Deleted: ") + path);
        else
            purge.errors.append(Format("{0}: {1}", path, file.errorString()));
    }
    std::erase_if(purge.index, [now](const auto& entry) { return entry.second <= now; });
}

Purge PurgeFolder(const QString& folder, const QString& indexFile, DateTime now)
{
    Purge purge;
    try {
        purge.index = ReadIndex(indexFile);
    } catch (const Error& error) {
        purge.errors.append(Format("Failed to deserialize cache data: {0}. Initializing new cache.", error));
    }
    QDir().mkdir(folder);
    DeleteStaleFiles(folder, now, purge);
    try {
        WriteIndex(indexFile, purge.index);
    } catch (const Error& error) {
        purge.errors.append(ToText(error));
    }
    return purge;
}

QImage ReadPictureFile(const QString& path, int shownSide)
{
    QFile file(path);
    const bool isReadable = file.size() <= picture_limits::LargestFile && file.open(QIODevice::ReadOnly);
    const QImage picture = isReadable ? DecodePicture(file.readAll(), shownSide) : QImage();
    if (picture.isNull())
        file.remove();
    return picture;
}

} // namespace

PictureStore::PictureStore() : _folder(DataFolder::File("Images/")), _indexFile(DataFolder::File("CacheData"))
{
    _started = StartUp();
    AppLifecycle::Instance()->Quitting.Subscribe(this, &PictureStore::SaveIndexIfChanged);
}

PictureStore::~PictureStore()
{
    SaveIndexIfChanged();
}

Task<QImage> PictureStore::Read(PictureKey key, int shownSide)
{
    co_await _started;
    const QString path = _folder + key.Text();
    if (!key.CanNameFile() || !_index.contains(path))
        co_return QImage();
    co_return co_await RunCostlyOffThread([path, shownSide] { return ReadPictureFile(path, shownSide); });
}

Task<> PictureStore::Write(PictureKey key, QByteArray bytes, PictureLifetime ttl)
{
    if (!key.CanNameFile())
        co_return;
    co_await _started;
    const QString path = _folder + key.Text();
    DateTime& expiry = _index.try_emplace(path, DateTime::Max()).first->second;
    if (ttl)
        expiry = DeviceNow() + *ttl;
    _hasIndexChanged = true;
    try {
        co_await RunOffThread([path, bytes] { Files::Replace(path, bytes); });
    } catch (const Error& error) {
        // A full or read-only folder: the picture shows all the same, and is fetched again next time.
        Log::Warning("The picture {0} could not be kept on disk: {1}", path, error);
    }
}

Task<> PictureStore::DeleteOlderVersions(PictureKey key, QString url)
{
    if (!key.HasVersion())
        co_return;
    co_await _started;
    const auto deleted = co_await RunOffThread([folder = _folder, key] {
        return std::ranges::count_if(
            FilesIn(folder), [&](const QString& name) { return key.Supersedes(name) && QFile::remove(folder + name); });
    });
    for (auto left = deleted; left > 0; --left)
        Log::Warning("Deleting Old Cache Version Of : {0}", url);
}

Task<> PictureStore::StartUp()
{
    co_await NextFrame();
    Purge purge = co_await RunOffThread(
        [folder = _folder, indexFile = _indexFile, now = DeviceNow()] { return PurgeFolder(folder, indexFile, now); });
    _index = std::move(purge.index);
    for (const QString& line : purge.deletions)
        Log::Info(line);
    for (const QString& line : purge.errors)
        Log::Error(line);
}

void PictureStore::SaveIndexIfChanged()
{
    if (!std::exchange(_hasIndexChanged, false))
        return;
    try {
        WriteIndex(_indexFile, _index);
    } catch (const Error& error) {
        // Pictures that the index does not list are fetched again, as after a damaged index.
        Log::Warning("The pictures' index could not be saved: {0}", error);
    }
}

} // namespace kestrova
