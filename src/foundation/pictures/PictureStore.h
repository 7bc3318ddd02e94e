#pragma once

#include "core/DateTime.h"
#include "core/Task.h"
#include "foundation/pictures/PictureDecoder.h"
#include "foundation/pictures/PictureKey.h"
#include "foundation/pictures/PictureLifetime.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <map>

namespace kestrova {

/// The pictures on disk, as they were downloaded, and the index of when each expires. It begins by deleting what has
/// expired or is not in the index, and writes the index again when the run ends. Files are handled off the main thread.
/// The files take at most LargestStore bytes: those used longest ago leave first. When each was used last is its
/// file's time, so that it outlasts the run, and the index keeps the format of earlier versions.
class PictureStore : public QObject
{
public:
    /// Expiry by the file's full path.
    using Index = std::map<QString, DateTime>;

    static constexpr qint64 LargestStore = 64 * 1024 * 1024;
    /// How long a picture stays at most, one stored without a lifetime too.
    static constexpr std::chrono::seconds LongestLifetime = Days(180);

    /// A file's size and when it was used last.
    struct Kept
    {
        qint64 bytes = 0;
        DateTime used;
    };
    using KeptFiles = QHash<QString, Kept>;

    PictureStore();
    ~PictureStore() override;

    /// Null if there is none, with the CPU of its decode. A file that cannot be read or decoded, or that was costly
    /// to decode, is deleted.
    Task<TimedDecode> Read(PictureKey key, int shownSide = 0);
    /// A failure is only logged.
    Task<> Write(PictureKey key, QByteArray bytes, PictureLifetime ttl);
    Task<> DeleteOlderVersions(PictureKey key, QString url);

    /// What the files take.
    qint64 Bytes() const { return _keptBytes; }

private:
    Task<> StartUp();
    void SaveIndexIfChanged();
    void Keep(const QString& path, qint64 bytes, DateTime now);
    /// For a file that is gone, or was never written: the index no longer names it.
    void Forget(const QString& path);
    /// Takes the files used longest ago, but not `kept`, from the index until the others fit, and answers their paths.
    QStringList MakeRoom(const QString& kept);

    const QString _folder;
    const QString _indexFile;
    Index _index;
    KeptFiles _kept;
    qint64 _keptBytes = 0;
    bool _hasIndexChanged = false;
    Task<> _started = Completed();
};

} // namespace kestrova
