#pragma once

#include "core/DateTime.h"
#include "core/Task.h"
#include "foundation/pictures/PictureKey.h"
#include "foundation/pictures/PictureLifetime.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <map>
#include <optional>

namespace kestrova {

namespace Files {
class Folder;
}
struct PictureDeletions;

/// The pictures on disk, as they were downloaded, and the index of when each expires. It begins by deleting what the
/// index names that has expired, then serves pictures while it deletes, in batches, the other files of its naming that
/// the folder holds; it writes the index again when the run ends. Files are handled off the main thread, and never
/// through a link: a folder that is a link, or no folder, is refused and the store keeps nothing on disk.
/// The files take at most LargestStore bytes, each counted as whole disk blocks, and are at most MostFiles: those used
/// longest ago leave first. When each was used last is its file's time, so that it outlasts the run, and the index
/// keeps the format of earlier versions.
class PictureStore : public QObject
{
public:
    /// Expiry by the file's full path.
    using Index = std::map<QString, DateTime>;

    static constexpr qint64 LargestStore = 64 * 1024 * 1024;
    static constexpr int MostFiles = 4096;
    /// What a file takes on disk at least, so that a store of many tiny files is counted as the disk counts it.
    static constexpr qint64 DiskBlock = 4096;
    /// How long a picture stays at most, one stored without a lifetime too.
    static constexpr std::chrono::seconds LongestLifetime = Days(180);

    /// What a file takes on disk and when it was used last.
    struct Kept
    {
        qint64 bytes = 0;
        DateTime used;
    };
    using KeptFiles = QHash<QString, Kept>;

    PictureStore();
    ~PictureStore() override;

    /// What Read finds: the bytes, or none; or for a file that takes more than was asked for, what it takes now.
    struct Found
    {
        std::optional<QByteArray> bytes;
        qint64 larger = 0;
    };

    /// The bytes of the picture kept for `key`, of at most `most`. A file that cannot be read is deleted; one that has
    /// grown past `most` since, within the limits, is left unread.
    Task<Found> Read(PictureKey key, qint64 most);
    /// What the file kept for `key` takes on disk, or 0.
    qint64 FileBytes(const PictureKey& key) const;
    /// For a file that decoded: it was used now, and leaves after those used before.
    Task<> Used(PictureKey key);
    /// For a file that did not decode, or cost too much to.
    Task<> Delete(PictureKey key);
    /// A failure is only logged.
    Task<> Write(PictureKey key, QByteArray bytes, PictureLifetime ttl);
    Task<> DeleteOlderVersions(PictureKey key, QString url);

    /// What the files take on disk.
    qint64 Bytes() const { return _keptBytes; }

private:
    Task<> StartUp();
    /// Deletes the files that the index does not name, a batch at a time, while pictures are served: those that it
    /// named before the start, then the folder's other regular files named as the store names its files.
    Task<> DeleteStrays(QStringList expired, QStringList evicted);
    /// Those of `paths` that the index does not name, with why they went, for the log.
    Task<PictureDeletions> DeleteUnnamed(QStringList paths, QString why);
    void SaveIndexIfChanged();
    void Keep(const QString& path, qint64 bytes, DateTime now);
    /// For a file that is gone, or was never written: the index no longer names it.
    void Forget(const QString& path);
    /// Takes the files used longest ago, but not `kept`, from the index until the others fit, and answers their paths.
    QStringList MakeRoom(const QString& kept);

    const QString _folder;
    const QString _indexFile;
    /// The folder as it was opened at the start, so that a link put in its place later leads nowhere else; none
    /// where it was refused.
    std::shared_ptr<const Files::Folder> _files;
    Index _index;
    KeptFiles _kept;
    qint64 _keptBytes = 0;
    /// The files being written, whose temporaries are not strays.
    QSet<QString> _writing;
    /// The strays being deleted off the main thread, which a picture written meanwhile waits for.
    QSet<QString> _deleting;
    Task<> _deletion = Completed();
    bool _hasIndexChanged = false;
    Task<> _started = Completed();
    Task<> _straysDeleted = Completed();
};

} // namespace kestrova
