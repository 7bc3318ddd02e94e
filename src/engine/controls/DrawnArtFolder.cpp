#include "engine/controls/DrawnArtFolder.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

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

} // namespace

DrawnArtFolder::DrawnArtFolder(QString folder, qint64 budget)
    : _root(std::move(folder)), _folder(_root + '/' + qVersion()), _budget(budget)
{}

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
    if (size.isEmpty() || size.width() > LongestSide || size.height() > LongestSide)
        return {};
    QFile file(FilePath(artId, size));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(HeaderSize);
    if (file.size() != HeaderSize + PixelBytes(size) || header.size() != HeaderSize || !header.startsWith(Magic) ||
        qFromLittleEndian<quint32>(header.constData() + Magic.size()) != quint32(size.width()) ||
        qFromLittleEndian<quint32>(header.constData() + Magic.size() + 4) != quint32(size.height())) {
        Log::Warning("[DrawnArtFolder] {0} is not a drawn picture; it is drawn anew.", file.fileName());
        return {};
    }
    QImage picture(size, Form);
    if (picture.isNull() || picture.bytesPerLine() != size.width() * 4 ||
        file.read(reinterpret_cast<char*>(picture.bits()), PixelBytes(size)) != PixelBytes(size)) {
        Log::Warning("[DrawnArtFolder] {0} could not be read; it is drawn anew.", file.fileName());
        return {};
    }
    return picture;
}

void DrawnArtFolder::Write(const QString& artId, const QImage& picture)
{
    const QSize size = picture.size();
    if (picture.format() != Form || picture.bytesPerLine() != size.width() * 4 || size.isEmpty() ||
        size.width() > LongestSide || size.height() > LongestSide || !Reserve(HeaderSize + PixelBytes(size)))
        return;
    QByteArray content;
    content.reserve(HeaderSize + PixelBytes(size));
    content.append(Magic);
    for (const int side : {size.width(), size.height()}) {
        char number[4];
        qToLittleEndian<quint32>(quint32(side), number);
        content.append(number, sizeof number);
    }
    content.append(reinterpret_cast<const char*>(picture.constBits()), PixelBytes(size));
    try {
        Files::Replace(FilePath(artId, size), content);
    } catch (const Error& error) {
        Log::Warning("[DrawnArtFolder] {0}", error);
    }
}

bool DrawnArtFolder::Reserve(qint64 bytes)
{
    std::call_once(_opened, [this] {
        // What an earlier version drew is of no use to this one.
        const QString own = QString(qVersion());
        for (const QString& other : QDir(_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (other != own)
                QDir(_root + '/' + other).removeRecursively();
        for (const QFileInfo& file : QDir(_folder).entryInfoList(QDir::Files))
            _used += file.size();
    });
    const std::lock_guard lock(_room);
    if (_used + bytes > _budget)
        return false;
    _used += bytes;
    return true;
}

} // namespace kestrova
