#include "foundation/pictures/PictureStore.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "protocol/codec/Reader.h"
#include "protocol/codec/Writer.h"

#include <QRegularExpression>

namespace kestrova {

/// Files deleted off the main thread, and the failures, for the log.
struct PictureDeletions
{
    QStringList lines;
    QStringList errors;

    void Delete(const Files::Folder& files, const QString& name, const QString& path, const QString& why)
    {
        try {
            files.Remove(name);
            lines.append(why + path);
        } catch (const Error& error) {
            errors.append(ToText(error));
        }
    }
};

namespace {

/// An index of the most files takes far less; a larger one is taken for damaged rather than read.
constexpr qint64 LargestIndex = 4 * 1024 * 1024;
/// The folder's entries examined at a time for strays, so that a folder of any size holds little in memory.
constexpr int StrayBatch = 1024;
/// The deletions of a pass logged by name; the others only by their number, so that a full folder does not flood the
/// log.
constexpr int MostNamedDeletions = 50;

qint64 OnDisk(qint64 bytes)
{
    return std::max<qint64>(1, (bytes + PictureStore::DiskBlock - 1) / PictureStore::DiskBlock) *
           PictureStore::DiskBlock;
}

/// The same for a file on disk: at least what the disk gave it, which is more on a disk of larger blocks or one that
/// sets room aside.
qint64 OnDisk(const struct stat& file)
{
    return std::max(OnDisk(file.st_size), OnDisk(qint64(file.st_blocks) * 512));
}

/// Logs a pass's first deletions by name and then, once, how many more there were.
class DeletionLog
{
public:
    void Add(const PictureDeletions& deletions)
    {
        for (const QString& line : deletions.lines)
            NamedOrCounted([&] { Log::Info(line); });
        for (const QString& line : deletions.errors)
            NamedOrCounted([&] { Log::Error(line); });
    }

    ~DeletionLog()
    {
        if (_counted > 0)
            Log::Info("{0} more files deleted from the pictures' folder", _counted);
    }

private:
    void NamedOrCounted(const std::function<void()>& named)
    {
        if (_named < MostNamedDeletions) {
            ++_named;
            named();
        } else {
            ++_counted;
        }
    }

    int _named = 0;
    int _counted = 0;
};

/// What the start-up pass leaves. It runs on another thread, so it hands its log lines back.
struct Purge
{
    /// None where the folder is refused (a link, or no folder): the store then keeps nothing on disk.
    std::shared_ptr<const Files::Folder> files;
    PictureStore::Index index;
    PictureStore::KeptFiles kept;
    qint64 keptBytes = 0;
    /// Files that the index no longer names, deleted later so that they hold up no picture.
    QStringList expired;
    QStringList evicted;
    QStringList errors;
};

/// A name that earlier versions gave their files: the 32-bit hash of the address in decimal, then its query as the
/// game's addresses write one (a name, "=" and a value, in the letters of an address), or nothing; or one of their
/// temporaries, which a write cut off left (the name, a dot and six letters or digits).
bool IsEarlierName(const QString& name)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"((-?[0-9]+?)((?:[A-Za-z0-9\-._~%!$&'()*+,;:@?]*=[A-Za-z0-9\-._~%!$&'()*+,;=:@?]*)?)(?:\.[A-Za-z0-9]{6})?)"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return false;
    // As the hash was written: no sign for naught, no leading zero, within 32 bits.
    const QString hash = match.captured(1);
    bool isNumber = false;
    const qint32 value = hash.toInt(&isNumber);
    return isNumber && QString::number(value) == hash;
}

/// A name that the store gives its files: a picture's, one of its temporaries, or one that earlier versions gave.
/// Nothing else in the folder is the store's to delete: a name that only begins with a digit is not.
bool IsOwnName(const QString& name)
{
    return PictureKey::IsFileName(name) || IsEarlierName(name);
}

/// The folder's files that the store may have written, a batch at a time.
class Sweep
{
public:
    explicit Sweep(std::shared_ptr<const Files::Folder> files) : _files(std::move(files)), _listing(*_files) {}

    QStringList Next(int most)
    {
        QStringList names;
        for (QStringList batch; names.isEmpty() && !(batch = _listing.Next(most)).isEmpty();)
            names = Own(std::move(batch));
        return names;
    }

private:
    static QStringList Own(QStringList batch)
    {
        batch.removeIf([](const QString& name) { return !IsOwnName(name); });
        return batch;
    }

    const std::shared_ptr<const Files::Folder> _files;
    Files::Folder::Listing _listing;
};

DateTime DeviceNow()
{
    return DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow());
}

/// The index is one MessagePack map of path to timestamp.
PictureStore::Index ReadIndex(const QString& path)
{
    const QByteArray bytes = Files::IsThere(path) ? Files::ReadStored(path, LargestIndex) : QByteArray();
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
    const auto isOver = [&] { return keptBytes > PictureStore::LargestStore || kept.size() > PictureStore::MostFiles; };
    if (!isOver())
        return {};
    std::vector<std::pair<DateTime, QString>> byUse;
    for (auto file = kept.cbegin(); file != kept.cend(); ++file) {
        if (file.key() != spare)
            byUse.emplace_back(file->used, file.key());
    }
    std::ranges::sort(byUse);
    QStringList taken;
    for (auto next = byUse.begin(); isOver() && next != byUse.end(); ++next) {
        keptBytes -= kept.take(next->second).bytes;
        taken.append(next->second);
    }
    return taken;
}

/// When the file was used last, so that the next run knows it too.
void MarkUsed(const Files::Folder& files, const QString& name, DateTime now)
{
    files.SetModified(name, now.ToQDateTime());
}

bool IsRegularFile(const Files::Folder& files, const QString& name)
{
    const auto entry = files.Find(name);
    return entry && S_ISREG(entry->st_mode);
}

/// Deletes a file of the store's; whatever else has come in its place stays. A file that cannot be deleted is no
/// longer named, and leaves with the strays of a later start.
bool RemoveOwn(const Files::Folder& files, const QString& name)
{
    try {
        if (!IsRegularFile(files, name))
            return false;
        files.Remove(name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Goes by the index alone, so that its cost does not grow with what else the folder holds; and only by its entries
/// that name a picture's file in the folder, so that nothing outside the folder is ever deleted. Files named as
/// earlier versions named them are never asked for again, so they are left to the strays.
void KeepIndexedFiles(const QString& folder, DateTime now, Purge& purge)
{
    std::erase_if(purge.index, [&](const auto& entry) {
        const auto& [path, expiry] = entry;
        if (!path.startsWith(folder) || !PictureKey::IsFileName(path.mid(folder.size())))
            return true;
        // The entry itself, not what a link leads to.
        const auto found = purge.files->Find(path.mid(folder.size()));
        const bool isPicture = found && S_ISREG(found->st_mode);
        if (expiry <= now) {
            if (isPicture)
                purge.expired.append(path);
            return true;
        }
        // An entry whose file is gone, was never written or is no file of ours would be read for nothing.
        if (!isPicture)
            return true;
        const struct stat& file = *found;
        const qint64 used = qint64(file.st_mtim.tv_sec) * 1000 + file.st_mtim.tv_nsec / 1'000'000;
        purge.kept.insert(path, {OnDisk(file), DateTime::FromUnixMilliseconds(used)});
        purge.keptBytes += OnDisk(file);
        return false;
    });
    for (auto& [path, expiry] : purge.index)
        expiry = std::min(expiry, now + PictureStore::LongestLifetime);
    purge.evicted = TakeLeastRecentlyUsed(purge.kept, purge.keptBytes);
    for (const QString& path : purge.evicted)
        purge.index.erase(path);
}

Purge PurgeIndex(const QString& folder, const QString& indexFile, DateTime now)
{
    Purge purge;
    try {
        purge.files = std::make_shared<const Files::Folder>(folder);
    } catch (const Error& error) {
        // Neither what it leads to nor the index is touched: the pictures are fetched for this run alone.
        purge.errors.append(Format("The pictures' folder is refused, so nothing is kept on disk: {0}", error));
        return purge;
    }
    try {
        purge.index = ReadIndex(indexFile);
    } catch (const Error& error) {
        purge.errors.append(Format("Failed to deserialize cache data: {0}. Initializing new cache.", error));
    }
    KeepIndexedFiles(folder, now, purge);
    try {
        WriteIndex(indexFile, purge.index);
    } catch (const Error& error) {
        purge.errors.append(ToText(error));
    }
    return purge;
}

/// The bytes of the folder's file `name`, of at most `most`; or none where it is no regular file or is larger than any
/// picture, when it is deleted. One that takes more than `most` and is within the limits stays, and is told of.
PictureStore::Found ReadPictureFile(const Files::Folder& files, const QString& name, qint64 most)
{
    try {
        return {files.Read(name, most)};
    } catch (const Error&) {
        // Too large, or no regular file: it is refused like any damaged one.
    }
    if (const auto found = files.Find(name);
        found && S_ISREG(found->st_mode) && found->st_size > most && found->st_size <= picture_limits::LargestFile)
        return {std::nullopt, qint64(found->st_size)};
    RemoveOwn(files, name);
    return {};
}

/// A link or a pipe of this name is replaced, never written through.
void WritePictureFile(const Files::Folder& files, const QString& name, const QByteArray& bytes, DateTime now)
{
    files.Replace(name, bytes);
    MarkUsed(files, name, now);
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

Task<PictureStore::Found> PictureStore::Read(PictureKey key, qint64 most)
{
    co_await _started;
    const QString path = _folder + key.Text();
    if (!_files || !key.CanNameFile() || !_index.contains(path))
        co_return Found();
    Found found = co_await RunOffThread(
        [files = _files, name = key.Text(), most] { return ReadPictureFile(*files, name, most); });
    if (!found.bytes && found.larger == 0)
        Forget(path);
    co_return found;
}

qint64 PictureStore::FileBytes(const PictureKey& key) const
{
    return _kept.value(_folder + key.Text()).bytes;
}

Task<> PictureStore::Used(PictureKey key)
{
    const QString path = _folder + key.Text();
    const auto kept = _kept.find(path);
    if (kept == _kept.end())
        co_return;
    const DateTime now = DeviceNow();
    kept->used = now;
    if (_files)
        co_await RunOffThread([files = _files, name = key.Text(), now] { MarkUsed(*files, name, now); });
}

Task<> PictureStore::Delete(PictureKey key)
{
    const QString path = _folder + key.Text();
    if (!_index.contains(path))
        co_return;
    Forget(path);
    if (_files)
        co_await RunOffThread([files = _files, name = key.Text()] { RemoveOwn(*files, name); });
}

Task<> PictureStore::Write(PictureKey key, QByteArray bytes, PictureLifetime ttl)
{
    if (!key.CanNameFile())
        co_return;
    co_await _started;
    if (!_files)
        co_return;
    const QString path = _folder + key.Text();
    // A stray file of the same name may be in the batch being deleted: this one is written after it, or it goes too.
    // That batch deletes the stray, so no later batch holds it.
    if (_deleting.contains(path))
        co_await _deletion;
    const DateTime now = DeviceNow();
    DateTime& expiry = _index.try_emplace(path, now + LongestLifetime).first->second;
    if (ttl)
        expiry = now + *ttl;
    _hasIndexChanged = true;
    Keep(path, OnDisk(bytes.size()), now);
    const QStringList evicted = MakeRoom(path);
    _writing.insert(path);
    try {
        co_await RunOffThread([files = _files, folder = _folder, name = key.Text(), bytes, evicted, now] {
            for (const QString& file : evicted)
                RemoveOwn(*files, file.mid(folder.size()));
            WritePictureFile(*files, name, bytes, now);
        });
    } catch (const Error& error) {
        // A full or read-only folder: the picture shows all the same, and is fetched again next time.
        Log::Warning("The picture {0} could not be kept on disk: {1}", path, error);
        Forget(path);
    }
    _writing.remove(path);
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
    if (!_files)
        co_return;
    // Every version's path begins with the address's hash, so the index holds them side by side.
    const QString versions = _folder + key.Unversioned();
    QStringList older;
    for (auto entry = _index.lower_bound(versions); entry != _index.end() && entry->first.startsWith(versions);
         ++entry) {
        if (key.Supersedes(entry->first.mid(_folder.size())))
            older.append(entry->first);
    }
    if (older.isEmpty())
        co_return;
    for (const QString& path : older)
        Forget(path);
    const auto deleted = co_await RunOffThread([files = _files, folder = _folder, older] {
        return std::ranges::count_if(older,
                                     [&](const QString& path) { return RemoveOwn(*files, path.mid(folder.size())); });
    });
    for (auto line = deleted; line > 0; --line)
        Log::Warning("Deleting Old Cache Version Of : {0}", url);
}

Task<> PictureStore::StartUp()
{
    co_await NextFrame();
    Purge purge = co_await RunOffThread(
        [folder = _folder, indexFile = _indexFile, now = DeviceNow()] { return PurgeIndex(folder, indexFile, now); });
    _files = std::move(purge.files);
    _index = std::move(purge.index);
    _kept = std::move(purge.kept);
    _keptBytes = purge.keptBytes;
    for (const QString& line : purge.errors)
        Log::Error(line);
    if (_files)
        _straysDeleted = DeleteStrays(std::move(purge.expired), std::move(purge.evicted));
}

Task<> PictureStore::DeleteStrays(QStringList expired, QStringList evicted)
{
    DeletionLog log;
    for (qsizetype at = 0; at < expired.size(); at += StrayBatch)
        log.Add(co_await DeleteUnnamed(expired.mid(at, StrayBatch), "File Deleted: "));
    for (qsizetype at = 0; at < evicted.size(); at += StrayBatch)
        log.Add(co_await DeleteUnnamed(evicted.mid(at, StrayBatch), "Least Recently Used File Deleted: "));
    const auto sweep = std::make_shared<Sweep>(_files);
    for (QStringList names; !(names = co_await RunOffThread([sweep] { return sweep->Next(StrayBatch); })).isEmpty();) {
        for (QString& name : names)
            name.prepend(_folder);
        log.Add(co_await DeleteUnnamed(names, "Orphaned File Deleted: "));
    }
}

Task<PictureDeletions> PictureStore::DeleteUnnamed(QStringList paths, QString why)
{
    // A picture asked for again since, and written or being written, is named once more.
    paths.removeIf([this](const QString& path) {
        return _index.contains(path) ||
               std::ranges::any_of(_writing, [&](const QString& written) { return path.startsWith(written); });
    });
    _deleting = QSet<QString>(paths.cbegin(), paths.cend());
    const auto deletions = std::make_shared<PictureDeletions>();
    _deletion = RunOffThread([files = _files, folder = _folder, paths, why, deletions] {
        for (const QString& path : paths)
            deletions->Delete(*files, path.mid(folder.size()), path, why);
    });
    co_await _deletion;
    _deleting.clear();
    co_return std::move(*deletions);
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
