#pragma once

#include "core/DateTime.h"
#include "core/Task.h"
#include "foundation/pictures/PictureKey.h"
#include "foundation/pictures/PictureLifetime.h"

#include <QImage>
#include <QObject>

#include <map>

namespace kestrova {

/// The pictures on disk, as they were downloaded, and the index of when each expires. It begins by deleting what has
/// expired or is not in the index, and writes the index again when the run ends. Files are handled off the main thread.
class PictureStore : public QObject
{
public:
    /// Expiry by the file's full path.
    using Index = std::map<QString, DateTime>;

    PictureStore();
    ~PictureStore() override;

    /// Null if there is none. A file that cannot be read or decoded is deleted.
    Task<QImage> Read(PictureKey key, int shownSide = 0);
    /// A failure is only logged.
    Task<> Write(PictureKey key, QByteArray bytes, PictureLifetime ttl);
    Task<> DeleteOlderVersions(PictureKey key, QString url);

private:
    Task<> StartUp();
    void SaveIndexIfChanged();

    const QString _folder;
    const QString _indexFile;
    Index _index;
    bool _hasIndexChanged = false;
    Task<> _started = Completed();
};

} // namespace kestrova
