#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/stat.h>

/// Whole files, read and written on any thread. A failure is an Error that carries the system's reason.
namespace kestrova::Files {

/// Whether anything is at `path`, a link that leads nowhere too.
bool IsThere(const QString& path);

/// Any file, a resource too. A file of the data folder is read with ReadStored().
QByteArray Read(const QString& path);

/// A file that the client keeps, of at most `most` bytes. Only a regular file is read, and not through a link in its
/// place, so that a pipe, a device or a link out of the folder is an error rather than a wait or a read without end.
QByteArray ReadStored(const QString& path, qint64 most);

/// Writes a temporary file that only its owner may read and renames it over `path`, so that an interrupted write
/// leaves the earlier content whole. Whatever is at `path`, a link too, is replaced rather than written through.
/// Creates the folder if need be.
void Replace(const QString& path, const QByteArray& content);

/// Copies a file that could not be used beside it, as `path.damaged` (or `.damaged.2` and on, so that no earlier copy
/// is lost) unless a copy holds the same already, and logs where. Answers the copy's path, or nothing with a logged
/// error when it could not be made (a file that is no regular file, or too large, is not copied).
QString KeepAside(const QString& path, const QString& reason);

/// Removes the temporary files that Replace() left for `path` when it was killed mid-write. Answers how many.
int RemoveLeftoverTemporaries(const QString& path);

/// A folder opened once and then used by its files' names alone, so that a link put in its place, at the start or
/// later, leads nowhere else. Its files are read, written and removed as ReadStored() and Replace() do.
class Folder
{
public:
    /// Creates the folder if it is missing. An Error if `path` is a link, or anything but a folder.
    explicit Folder(const QString& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    QByteArray Read(const QString& name, qint64 most) const;
    void Replace(const QString& name, const QByteArray& content) const;
    /// Removes the entry, a link itself rather than what it leads to; never a folder.
    void Remove(const QString& name) const;
    /// The entry itself, a link too; nothing if there is none.
    std::optional<struct stat> Find(const QString& name) const;
    bool SetModified(const QString& name, const QDateTime& time) const;

    /// The names of the folder's regular files, a batch at a time. The folder is read on first use, so that this may
    /// happen on another thread; the Folder must outlast it.
    class Listing
    {
    public:
        explicit Listing(const Folder& folder) : _folder(folder) {}
        ~Listing();
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;

        QStringList Next(int most);

    private:
        const Folder& _folder;
        void* _entries = nullptr;
        bool _isEnded = false;
    };

private:
    QString _path;
    int _descriptor = -1;
};

} // namespace kestrova::Files
