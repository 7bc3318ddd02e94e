#include "platform/Files.h"

#include "core/Error.h"
#include "core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kestrova::Files {

namespace {

/// A damaged file larger than this is not copied aside: no file that the client keeps comes near it.
constexpr qint64 LargestKeptAside = 16 * 1024 * 1024;

QString Reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

/// Closes a descriptor when it goes, keeping errno as the failure that came before.
struct Descriptor
{
    int value;

    ~Descriptor()
    {
        if (value >= 0) {
            const int error = errno;
            close(value);
            errno = error;
        }
    }
};

/// `where` is what an error names.
QByteArray ReadAt(int folder, const QByteArray& name, qint64 most, const QString& where)
{
    // Non-blocking, so that a pipe in the file's place cannot hold the open until someone writes into it.
    const Descriptor file{openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.value < 0)
        throw Error("{0}: {1}", where, errno == ELOOP ? QString("a link, which is not followed") : Reason());
    struct stat status;
    if (fstat(file.value, &status) != 0)
        throw Error("{0}: {1}", where, Reason());
    if (!S_ISREG(status.st_mode))
        throw Error("{0}: not a regular file", where);
    if (status.st_size > most)
        throw Error("{0}: takes more than {1} bytes", where, most);
    // One byte past the bound tells a file that grew meanwhile from one that fits.
    QByteArray content(std::min<qint64>(status.st_size, most) + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == content.size()) {
            if (done > most)
                throw Error("{0}: takes more than {1} bytes", where, most);
            content.resize(std::min(done * 2, most + 1));
        }
        const ssize_t got = read(file.value, content.data() + done, content.size() - done);
        if (got == 0)
            break;
        if (got > 0)
            done += got;
        else if (errno != EINTR)
            throw Error("{0}: {1}", where, Reason());
    }
    content.truncate(done);
    return content;
}

void ReplaceAt(int folder, const QByteArray& name, const QByteArray& content, const QString& where)
{
    // The temporary's name is the file's own followed by a dot and six random letters or digits, as
    // RemoveLeftoverTemporaries() expects.
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = name + '.';
        for (int letter = 0; letter < 6; ++letter)
            temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        descriptor = openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0)
        throw Error("{0}: {1}", where, Reason());
    bool isWritten = true;
    {
        const Descriptor file{descriptor};
        // Each write is checked, so that a short one (a full disk) fails the save and the earlier file stays.
        for (qint64 done = 0; isWritten && done < content.size();) {
            const ssize_t wrote = write(file.value, content.constData() + done, content.size() - done);
            if (wrote > 0)
                done += wrote;
            else if (wrote == 0 || errno != EINTR)
                isWritten = false;
        }
        isWritten = isWritten && fdatasync(file.value) == 0;
    }
    // A rename replaces the entry itself, so that a link of this name is not written through.
    if (!isWritten || renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        const QString reason = Reason();
        unlinkat(folder, temporary.constData(), 0);
        throw Error("{0}: {1}", where, reason);
    }
}

} // namespace

bool IsThere(const QString& path)
{
    struct stat entry;
    return lstat(Encoded(path).constData(), &entry) == 0;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error("{0}: {1}", path, file.errorString());
    return content;
}

QByteArray ReadStored(const QString& path, qint64 most)
{
    return ReadAt(AT_FDCWD, Encoded(path), most, path);
}

void Replace(const QString& path, const QByteArray& content)
{
    const QFileInfo target(path);
    QDir().mkpath(target.path());
    const Descriptor folder{open(Encoded(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.value < 0)
        throw Error("{0}: {1}", path, Reason());
    ReplaceAt(folder.value, Encoded(target.fileName()), content, path);
}

QString KeepAside(const QString& path, const QString& reason)
{
    // A file that stays damaged from one start to the next is kept once.
    const auto contentOf = [](const QString& file) -> std::optional<QByteArray> {
        try {
            return ReadStored(file, LargestKeptAside);
        } catch (const Error&) {
            return std::nullopt;
        }
    };
    QByteArray content;
    try {
        content = ReadStored(path, LargestKeptAside);
    } catch (const Error& error) {
        Log::Error("{0} {1}, and could not be kept aside: {2}", path, reason, error);
        return {};
    }
    QString copy = path + ".damaged";
    for (int n = 2; IsThere(copy); ++n) {
        if (contentOf(copy) == content) {
            Log::Error("{0} {1}; it is kept as {2} already.", path, reason, copy);
            return copy;
        }
        copy = Format("{0}.damaged.{1}", path, n);
    }
    try {
        Replace(copy, content);
    } catch (const Error& error) {
        Log::Error("{0} {1}, and could not be kept aside: {2}", path, reason, error);
        return {};
    }
    Log::Error("{0} {1}; it is kept as {2}.", path, reason, copy);
    return copy;
}

int RemoveLeftoverTemporaries(const QString& path)
{
    const QFileInfo target(path);
    // The temporary's name is the file's own followed by a dot and six random letters or digits.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName()) + R"(\.[A-Za-z0-9]{6})"));
    int removed = 0;
    for (const QFileInfo& entry : QDir(target.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(entry.fileName()).hasMatch() && QFile::remove(entry.filePath())) {
            Log::Warning("{0}: a write interrupted earlier left this behind; removed.", entry.filePath());
            ++removed;
        }
    }
    return removed;
}

Folder::Folder(const QString& path) : _path(QDir::cleanPath(path))
{
    // Without a closing slash, which would have a link followed.
    const QByteArray encoded = Encoded(_path);
    if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw Error("{0}: {1}", _path, Reason());
    _descriptor = open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (_descriptor < 0) {
        struct stat entry;
        const bool isLink = lstat(encoded.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
        throw Error("{0}: {1}", _path, isLink ? QString("a link, which is not followed") : Reason());
    }
}

Folder::~Folder()
{
    close(_descriptor);
}

QByteArray Folder::Read(const QString& name, qint64 most) const
{
    return ReadAt(_descriptor, Encoded(name), most, _path + '/' + name);
}

void Folder::Replace(const QString& name, const QByteArray& content) const
{
    ReplaceAt(_descriptor, Encoded(name), content, _path + '/' + name);
}

void Folder::Remove(const QString& name) const
{
    if (unlinkat(_descriptor, Encoded(name).constData(), 0) != 0)
        throw Error("{0}/{1}: {2}", _path, name, Reason());
}

std::optional<struct stat> Folder::Find(const QString& name) const
{
    struct stat entry;
    if (fstatat(_descriptor, Encoded(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return entry;
}

bool Folder::SetModified(const QString& name, const QDateTime& time) const
{
    const qint64 milliseconds = time.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {milliseconds / 1000, (milliseconds % 1000) * 1'000'000}};
    return utimensat(_descriptor, Encoded(name).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

Folder::Listing::~Listing()
{
    if (_entries)
        closedir(static_cast<DIR*>(_entries));
}

QStringList Folder::Listing::Next(int most)
{
    if (!_entries && !_isEnded) {
        // A descriptor of its own, which the listing closes.
        const int descriptor = openat(_folder._descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        _entries = descriptor < 0 ? nullptr : fdopendir(descriptor);
        if (!_entries && descriptor >= 0)
            close(descriptor);
        _isEnded = !_entries;
    }
    QStringList names;
    while (!_isEnded && names.size() < most) {
        const dirent* entry = readdir(static_cast<DIR*>(_entries));
        if (!entry) {
            _isEnded = true;
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (entry->d_type == DT_REG) {
            names.append(name);
        } else if (entry->d_type == DT_UNKNOWN) {
            if (const auto found = _folder.Find(name); found && S_ISREG(found->st_mode))
                names.append(name);
        }
    }
    return names;
}

} // namespace kestrova::Files
