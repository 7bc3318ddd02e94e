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
    PictureStore::KeptFiles kept;
    qint64 keptBytes = 0;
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

/// Takes the files used longest ago, other than `spare`, out of `kept` until the rest fit, and answers their paths.
QStringList TakeLeastRecentlyUsed(PictureStore::KeptFiles& kept, qint64& keptBytes, const QString& spare = {})
{
    if (keptBytes <= PictureStore::LargestStore)
        return {};
    std::vector<std::pair<DateTime, QString>> byUse;
    for (auto file = kept.cbegin(); file != kept.cend(); ++file) {
        if (file.key() != spare)
            byUse.emplace_back(file->used, file.key());
    }
    std::ranges::sort(byUse);
    QStringList taken;
    for (auto next = byUse.begin(); keptBytes > PictureStore::LargestStore && next != byUse.end(); ++next) {
        keptBytes -= kept.take(next->second).bytes;
        taken.append(next->second);
    }
    return taken;
}

/// When the file was used last, so that the next run knows it too.
void MarkUsed(QFile& file, DateTime now)
{
    file.setFileTime(now.ToQDateTime(), QFileDevice::FileModificationTime);
}

void Delete(const QString& path, const QString& why, Purge& purge)
{
    if (QFile file(path); file.remove())
        purge.deletions.append(why + path);
    else
        purge.errors.append(Format("{0}: {1}", path, file.errorString()));
}

/// Goes by the folder's files rather than by the index's paths, so that nothing outside the folder is ever deleted.
/// Files named as earlier versions named them are never asked for again, so they count as orphans.
void DeleteStaleFiles(const QString& folder, DateTime now, Purge& purge)
{
    const auto isKnown = [&folder](const QString& path) { return PictureKey::IsFileName(path.mid(folder.size())); };
    std::erase_if(purge.index, [&](const auto& entry) { return !isKnown(entry.first); });
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        const QString path = folder + file.fileName();
        const auto entry = purge.index.find(path);
        if (entry == purge.index.end()) {
            Delete(path, "Orphaned File Deleted: ", purge);
        } else if (entry->second <= now) {
            Delete(path, "File Deleted: ", purge);
        } else {
            purge.kept.insert(path, {file.size(), DateTime::FromQDateTime(file.lastModified().toUTC())});
            purge.keptBytes += file.size();
        }
    }
    // An entry whose file is gone, or was never written, would be read for nothing, and kept for its lifetime.
    std::erase_if(purge.index, [now, &purge](const auto& entry) {
        return entry.second <= now || !purge.kept.contains(entry.first);
    });
    for (auto& [path, expiry] : purge.index)
        expiry = std::min(expiry, now + PictureStore::LongestLifetime);
    for (const QString& path : TakeLeastRecentlyUsed(purge.kept, purge.keptBytes)) {
        purge.index.erase(path);
        Delete(path, "Least Recently Used File Deleted: ", purge);
    }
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

/// The picture of the file at `path`. One that is refused, or that an earlier version kept though it costs much to
/// decode, is deleted.
TimedDecode ReadPictureFile(const QString& path, int shownSide, DateTime now)
{
    QFile file(path);
    const bool isReadable = file.size() <= picture_limits::LargestFile && file.open(QIODevice::ReadOnly);
    const TimedDecode decoded = isReadable ? DecodePictureTimed(file.readAll(), shownSide) : TimedDecode();
    if (decoded.picture.isNull() || decoded.IsCostly())
        file.remove();
    else
        MarkUsed(file, now);
    return decoded;
}

void WritePictureFile(const QString& path, const QByteArray& bytes, DateTime now)
{
    Files::Replace(path, bytes);
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        MarkUsed(file, now);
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

Task<TimedDecode> PictureStore::Read(PictureKey key, int shownSide)
{
    co_await _started;
    const QString path = _folder + key.Text();
    if (!key.CanNameFile() || !_index.contains(path))
        co_return TimedDecode();
    const DateTime now = DeviceNow();
    const TimedDecode decoded =
        co_await RunCostlyOffThread([path, shownSide, now] { return ReadPictureFile(path, shownSide, now); });
    if (decoded.picture.isNull() || decoded.IsCostly())
        Forget(path);
    else if (const auto kept = _kept.find(path); kept != _kept.end())
        kept->used = now;
    co_return decoded;
}

Task<> PictureStore::Write(PictureKey key, QByteArray bytes, PictureLifetime ttl)
{
    if (!key.CanNameFile())
        co_return;
    co_await _started;
    const QString path = _folder + key.Text();
    const DateTime now = DeviceNow();
    DateTime& expiry = _index.try_emplace(path, now + LongestLifetime).first->second;
    if (ttl)
        expiry = now + *ttl;
    _hasIndexChanged = true;
    Keep(path, bytes.size(), now);
    const QStringList evicted = MakeRoom(path);
    try {
        co_await RunOffThread([path, bytes, evicted, now] {
            for (const QString& file : evicted)
                QFile::remove(file);
            WritePictureFile(path, bytes, now);
        });
    } catch (const Error& error) {
        // A full or read-only folder: the picture shows all the same, and is fetched again next time.
        Log::Warning("The picture {0} could not be kept on disk: {1}", path, error);
        Forget(path);
    }
}

void PictureStore::Keep(const QString& path, qint64 bytes, DateTime now)
{
    Kept& kept = _kept[path];
    _keptBytes += bytes - std::exchange(kept, {bytes, now}).bytes;
}

void PictureStore::Forget(const QString& path)
{
    if (_kept.contains(path))
        _keptBytes -= _kept.take(path).bytes;
    if (_index.erase(path) > 0)
        _hasIndexChanged = true;
}

QStringList PictureStore::MakeRoom(const QString& kept)
{
    const QStringList taken = TakeLeastRecentlyUsed(_kept, _keptBytes, kept);
    for (const QString& path : taken)
        _index.erase(path);
    return taken;
}

Task<> PictureStore::DeleteOlderVersions(PictureKey key, QString url)
{
    if (!key.HasVersion())
        co_return;
    co_await _started;
    const QStringList deleted = co_await RunOffThread([folder = _folder, key] {
        QStringList paths;
        for (const QString& name : FilesIn(folder)) {
            if (key.Supersedes(name) && QFile::remove(folder + name))
                paths.append(folder + name);
        }
        return paths;
    });
    for (const QString& path : deleted) {
        Log::Warning("Deleting Old Cache Version Of : {0}", url);
        Forget(path);
    }
}

Task<> PictureStore::StartUp()
{
    co_await NextFrame();
    Purge purge = co_await RunOffThread(
        [folder = _folder, indexFile = _indexFile, now = DeviceNow()] { return PurgeFolder(folder, indexFile, now); });
    _index = std::move(purge.index);
    _kept = std::move(purge.kept);
    _keptBytes = purge.keptBytes;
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
