#include "engine/controls/DrawnArtFolder.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace {

/// A file is this, the width and the height as little-endian 32-bit numbers, then the rows of premultiplied ARGB.
constexpr QByteArrayView Magic = "kestrova-art-1\n";
constexpr qint64 HeaderSize = Magic.size() + 2 * sizeof(quint32);
constexpr int LongestSide = 4096;
constexpr auto Form = QImage::Format_ARGB32_Premultiplied;

qint64 PixelBytes(QSize size)
{
    return qint64(size.width()) * size.height() * 4;
}

bool IsStorable(QSize size)
{
    return !size.isEmpty() && size.width() <= LongestSide && size.height() <= LongestSide;
}

/// The Qt and the build of this program: another draws the same art with other fonts or other code.
QString ProgramName()
{
    const QFileInfo program(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString());
    if (!program.isFile())
        return qVersion();
    return QString("%1-%2-%3")
        .arg(qVersion())
        .arg(program.size(), 0, 16)
        .arg(program.lastModified().toSecsSinceEpoch(), 0, 16);
}

/// A folder itself, not a link to one.
bool IsRealFolder(const QString& path)
{
    struct stat entry;
    return lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISDIR(entry.st_mode);
}

/// Named as ProgramName() names a folder, so that only what this program or another build of it drew is let go.
bool IsProgramName(const QString& name)
{
    static const QRegularExpression named(
        QRegularExpression::anchoredPattern(R"(\d+\.\d+\.\d+(-[0-9a-f]+-[0-9a-f]+)?)"));
    return named.match(name).hasMatch();
}

} // namespace

DrawnArtFolder::DrawnArtFolder(QString folder, qint64 budget)
    : _root(std::move(folder)), _folder(_root + '/' + ProgramName()), _budget(budget),
      _writer(std::make_unique<QThreadPool>())
{
    _writer->setMaxThreadCount(1);
}

DrawnArtFolder::~DrawnArtFolder()
{
    Settle();
}

QString DrawnArtFolder::ArtId(const QByteArray& art)
{
    return QString::fromLatin1(QCryptographicHash::hash(art, QCryptographicHash::Sha256).left(16).toHex());
}

QString DrawnArtFolder::FilePath(const QString& artId, QSize size) const
{
    return Format("{0}/{1}-{2}x{3}", _folder, artId, size.width(), size.height());
}

QImage DrawnArtFolder::Read(const QString& artId, QSize size) const
{
    if (!IsStorable(size))
        return {};
    // Only a file of the folder itself: not through a link, and not a pipe, whose opening would wait for a writer.
    if (!IsRealFolder(_root) || !IsRealFolder(_folder))
        return {};
    const QString path = FilePath(artId, size);
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    QFile file;
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        if (descriptor >= 0 && !file.isOpen())
            close(descriptor);
        return {};
    }
    const QByteArray header = file.read(HeaderSize);
    if (file.size() != HeaderSize + PixelBytes(size) || header.size() != HeaderSize || !header.startsWith(Magic) ||
        qFromLittleEndian<quint32>(header.constData() + Magic.size()) != quint32(size.width()) ||
        qFromLittleEndian<quint32>(header.constData() + Magic.size() + 4) != quint32(size.height())) {
        Log::Warning("[DrawnArtFolder] {0} is not a drawn picture; it is drawn anew.", path);
        return {};
    }
    QImage picture(size, Form);
    if (picture.isNull() || picture.bytesPerLine() != size.width() * 4 ||
        file.read(reinterpret_cast<char*>(picture.bits()), PixelBytes(size)) != PixelBytes(size)) {
        Log::Warning("[DrawnArtFolder] {0} could not be read; it is drawn anew.", path);
        return {};
    }
    return picture;
}

void DrawnArtFolder::Write(const QString& artId, const QImage& picture)
{
    if (picture.format() != Form || picture.bytesPerLine() != picture.width() * 4 || !IsStorable(picture.size()))
        return;
    // The one who drew it shows it at once; the file follows.
    _writer->start([this, path = FilePath(artId, picture.size()), picture] { Store(path, picture); });
}

void DrawnArtFolder::Settle()
{
    _writer->waitForDone();
}

void DrawnArtFolder::Store(const QString& path, const QImage& picture)
{
    const QSize size = picture.size();
    if (!Reserve(path, HeaderSize + PixelBytes(size)))
        return;
    QByteArray header(Magic.data(), Magic.size());
    for (const int side : {size.width(), size.height()}) {
        char number[4];
        qToLittleEndian<quint32>(quint32(side), number);
        header.append(number, sizeof number);
    }
    // Put in place whole, by a rename. It is not forced to the disk: a file that a crash has cut short no longer
    // has its size, and is drawn anew.
    // Made anew, so that nothing left at its name (a link, a pipe) is followed.
    const QString part = path + ".part";
    QFile::remove(part);
    QDir().mkpath(_folder);
    QFile file(part);
    const auto pixels = reinterpret_cast<const char*>(picture.constBits());
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(header) == HeaderSize &&
                         file.write(pixels, PixelBytes(size)) == PixelBytes(size) && file.flush();
    const QString failure = file.errorString();
    file.close();
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        Log::Warning("[DrawnArtFolder] {0} could not be written: {1}", path,
                     written ? QString::fromLocal8Bit(std::strerror(errno)) : failure);
        QFile::remove(part);
    }
}

bool DrawnArtFolder::Reserve(const QString& path, qint64 bytes)
{
    std::call_once(_opened, [this] {
        // A link in place of the folder would have what it leads to taken for other programs' drawings.
        QDir().mkpath(_root);
        if (!IsRealFolder(_root)) {
            Log::Warning("[DrawnArtFolder] {0} is no folder of its own; nothing drawn is kept.", _root);
            _isRefused = true;
            return;
        }
        // What another program drew is of no use to this one. A link is taken away, not followed.
        const QString own = QFileInfo(_folder).fileName();
        for (const QFileInfo& other : QDir(_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            if (other.fileName() == own || !IsProgramName(other.fileName()))
                continue;
            if (other.isDir() && !other.isSymLink())
                QDir(other.filePath()).removeRecursively();
            else
                QFile::remove(other.filePath());
        }
        // Nor is a link taken for this program's own folder, which is emptied when full.
        if (const QFileInfo folder(_folder); folder.isSymLink() || (folder.exists() && !folder.isDir()))
            QFile::remove(_folder);
        QDir().mkpath(_folder);
        for (const QFileInfo& file : QDir(_folder).entryInfoList(QDir::Files | QDir::System))
            _used += file.size();
    });
    if (_isRefused || bytes > _budget)
        return false;
    const std::lock_guard lock(_room);
    const QFileInfo earlier(path);
    const qint64 added = bytes - (earlier.isFile() ? earlier.size() : 0);
    if (_used + added > _budget) {
        // Full of sizes and art no longer drawn: start again with what is drawn from now on.
        Log::Info("[DrawnArtFolder] {0} is full; it is emptied.", _folder);
        for (const QFileInfo& file : QDir(_folder).entryInfoList(QDir::Files | QDir::System))
            QFile::remove(file.filePath());
        _used = bytes;
        return true;
    }
    _used += added;
    return true;
}

} // namespace kestrova
