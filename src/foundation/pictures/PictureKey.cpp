#include "foundation/pictures/PictureKey.h"

#include <QCryptographicHash>

namespace kestrova {

namespace {

/// Wide enough that no two addresses share one; stored files are named by it, so it must not change.
QString AddressHash(const QString& bareUrl)
{
    return QString::fromLatin1(QCryptographicHash::hash(bareUrl.toUtf8(), QCryptographicHash::Sha256).toHex());
}

constexpr qsizetype HashLength = 64;

} // namespace

PictureKey::PictureKey(const QString& url) : _hash(AddressHash(url.section('?', 0, 0))), _query(url.section('?', 1)) {}

bool PictureKey::Supersedes(const QString& fileName) const
{
    // Every hash has the same length, so a name that begins with this one is of the same address.
    return HasVersion() && fileName != Text() && fileName.startsWith(_hash);
}

bool PictureKey::IsFileName(const QString& fileName)
{
    const bool leadsNowhere = !fileName.contains('/') && !fileName.contains('\\') && !fileName.contains(QChar());
    return leadsNowhere && fileName.size() >= HashLength &&
           std::ranges::all_of(fileName.first(HashLength),
                               [](QChar letter) { return letter.isDigit() || (letter >= 'a' && letter <= 'f'); });
}

} // namespace kestrova
