#include "foundation/pictures/PictureKey.h"

#include <array>

namespace kestrova {

namespace {

/// Stored files are named by it, so it must not change.
qint32 AddressHash(const QString& text)
{
    std::array<quint32, 2> lanes{5381, 5381};
    for (qsizetype index = 0; index < text.size() && !text[index].isNull(); ++index)
        lanes[index % 2] = (lanes[index % 2] * 33) ^ text[index].unicode();
    return static_cast<qint32>(lanes[0] + lanes[1] * 1566083941u);
}

bool StartsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.front().isDigit();
}

} // namespace

PictureKey::PictureKey(const QString& url)
    : _hash(QString::number(AddressHash(url.section('?', 0, 0)))), _query(url.section('?', 1))
{}

bool PictureKey::CanNameFile() const
{
    return !_query.contains('/') && !_query.contains('\\') && !_query.contains(QChar());
}

bool PictureKey::Supersedes(const QString& fileName) const
{
    if (!HasVersion() || fileName == Text() || !fileName.startsWith(_hash))
        return false;
    // More digits are the rest of another picture's longer hash, unless this picture's versions begin with digits.
    return !StartsWithDigit(fileName.mid(_hash.size())) || StartsWithDigit(_query);
}

} // namespace kestrova
